#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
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

    // A number for each kind test, the same in every scene, so that a kind asked for every
    // frame is found by its number instead of by comparing its test with those of the others.
    template <KindTest kind>
    static std::size_t NumberOf() {
        static const std::size_t number = NextNumber();
        return number;
    }

    // In the order they became live, which HierarchyOrder::Sort turns into the scene's order
    // quickly. `number` is NumberOf<kind>().
    std::span<Component* const> Of(std::size_t number, KindTest kind, std::span<const std::unique_ptr<GameObject>> objects) {
        if (number < kindOfNumber_.size() && kindOfNumber_[number] != kNotAsked) return kinds_[kindOfNumber_[number]].members;
        return StartRecord(number, kind, objects);
    }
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

    static std::size_t NextNumber();
    // Fills a kind's record from the scene's objects, the first time it is asked for.
    std::span<Component* const> StartRecord(std::size_t number, KindTest kind,
                                            std::span<const std::unique_ptr<GameObject>> objects);
    const std::vector<std::size_t>& KindsOf(const Component& component);
    static void Update(Kind& kind, Component& component);

    std::vector<Kind> kinds_;
    static constexpr std::size_t kNotAsked = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> kindOfNumber_;  // the index in kinds_ of each kind number, kNotAsked until asked for
    std::vector<ClassKinds> classes_;
    std::vector<std::size_t> unslotted_;  // the kinds of a component attached without its registered type
};

}  // namespace engine
