#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDrawItem.h"

#include <vector>

namespace engine {

class Scene;

// How a keyboard or a gamepad works the interface: a focus that navigation moves
// between the selectables a pointer could press, and that a submit presses. It is
// shown only once the player navigates; a front end hides it again when the
// pointer is used, so that mouse and touch players never see it.
//
// A selectable can take the focus while it accepts the pointer and is the
// top-most target at the centre of its rect, so buttons hidden under a panel are
// skipped. While an advertisement plays, a submit skips it once it may be skipped.
class UiFocus {
public:
    // The first navigation focuses the selectable nearest the top (then the left);
    // later ones move to the nearest selectable in the direction (screen pixels, y
    // up) and stay put when there is none.
    void Move(const Scene& scene, Vec2 direction);
    // True when the submit pressed something.
    bool Submit(const Scene& scene);
    void Hide() { focused_.Reset(); }

    // The focused selectable, while it can still take the focus.
    Selectable* Focused(const Scene& scene) const;
    // An outline around the focused selectable, none while an advertisement plays.
    void AppendDrawItems(const Scene& scene, std::vector<UiDrawItem>& out) const;

private:
    Ref<Selectable> focused_;
};

}  // namespace engine
