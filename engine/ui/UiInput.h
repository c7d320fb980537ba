#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace engine {

class GameObject;
class Scene;
class Selectable;

// Brings the pointer to a scene's interface. The front end (or a test) owns one
// and forwards presses, drags and releases in screen pixels; it remembers which
// selectable a press went to until the release. Nothing here depends on game
// time, so the interface works while the game is paused.
//
// A press goes to the top-most pointer target under it (later canvases, later
// siblings and children are on top) and from there to the nearest active, enabled
// selectable at or above the target. A selectable that is not interactable takes
// nothing, and the press does not fall through to what lies beneath. While an
// advertisement plays, its screen takes every press, on the main camera's screen.
class UiInput {
public:
    // True when the press landed on the interface, so that the game can leave it alone.
    bool Press(const Scene& scene, Vec2 screenPoint);
    void Drag(Vec2 screenPoint);
    // Clicks the pressed selectable if the release is over it too.
    void Release(const Scene& scene, Vec2 screenPoint);
    // A press and a release at one point.
    bool Click(const Scene& scene, Vec2 screenPoint);

    // An active object with an enabled pointer-target graphic or an enabled selectable.
    static GameObject* TopmostTargetAt(const Scene& scene, Vec2 screenPoint);
    static Selectable* SelectableFor(const GameObject& target);

private:
    Ref<Selectable> pressed_;
    bool skipPressed_ = false;
};

}  // namespace engine
