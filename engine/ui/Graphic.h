#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/DrawItemSink.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Something an interface element draws in its rect. A pointer target catches
// presses over its rect, so what lies beneath gets none.
class Graphic : public Behaviour {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool IsPointerTarget() const { return pointerTarget_; }
    void SetPointerTarget(bool target) { pointerTarget_ = target; }

    // The colour it is drawn in: dimmed while a selectable of its own object is not interactable.
    Color DrawColor() const;
    virtual void AppendDrawItems(const UiFrame& frame, DrawItemSink& out) const = 0;

    static void Reflect(TypeBuilder<Graphic>& type);

protected:
    explicit Graphic(bool pointerTarget) : pointerTarget_(pointerTarget) {}

private:
    Color color_;
    bool pointerTarget_;
};

}  // namespace engine
