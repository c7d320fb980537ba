#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace engine {

// An element that reacts to the pointer. While not interactable it ignores the
// pointer (and still hides what lies beneath it), and the graphics of its own
// object are drawn dimmed by the disabled tint.
class Selectable : public Behaviour {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable, active and enabled.
    bool AcceptsPointer() const { return interactable_ && IsActiveAndEnabled(); }
    Color DisabledTint() const { return disabledTint_; }

    // Called by the pointer only while interactable. A click is a press and a
    // release over the same selectable.
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnPointerDrag(Vec2 /*screenPoint*/) {}
    virtual void OnPointerClick() {}

    static void Reflect(TypeBuilder<Selectable>& type);

private:
    bool interactable_ = true;
    Color disabledTint_{0.78f, 0.78f, 0.78f, 0.5f};
};

}  // namespace engine
