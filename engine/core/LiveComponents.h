#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class Component;
class GameObject;

// A scene's components that are active and enabled now, kept for each kind that has
// been asked for, so that what looks for a few kinds every frame (canvases, buttons,
// what can hurt the ship) reads a short list instead of walking the whole scene. A
// kind's list is filled from the scene's objects the first time it is asked for; from
// then on the lifecycle reports every component whose active-and-enabled state flips.
class LiveComponents {
public:
    // Whether a component is of a kind; one function per kind, which also names it.
    using KindTest = bool (*)(const Component&);

    // In the order they became live, which HierarchyOrder::Sort turns into the scene's order quickly.
    std::span<Component* const> Of(KindTest kind, std::span<const std::unique_ptr<GameObject>> objects);
    // After the component's active-and-enabled state has flipped.
    void StateChanged(Component& component);

private:
    struct Kind {
        KindTest test;
        std::vector<Component*> members;
    };
    // The kinds (by index) that a class, by its ClassSlot, belongs to, worked out once per
    // class and kind: every component flips twice in its life, and most belong to no kind.
    struct ClassKinds {
        std::size_t tested = 0;  // the kinds asked about so far
        std::vector<std::size_t> kinds;
    };

    const std::vector<std::size_t>& KindsOf(const Component& component);
    static void Update(Kind& kind, Component& component);

    std::vector<Kind> kinds_;
    std::vector<ClassKinds> classes_;
    std::vector<std::size_t> unslotted_;  // the kinds of a component attached without its registered type
};

}  // namespace engine
