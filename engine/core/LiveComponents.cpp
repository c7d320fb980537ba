/*
 * Keeps, for each kind of component asked for, the list of those that are active and enabled. A
 * first request scans the scene's objects to fill the list, and StateChanged then adds or removes
 * a component as its state flips. Both go through KindsOf, which remembers per class slot which
 * kinds match, so a test need not run again for each component.
 */
#include "engine/core/LiveComponents.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <atomic>

namespace engine {

std::size_t LiveComponents::NextNumber() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::span<Component* const> LiveComponents::StartRecord(std::size_t number, KindTest kind,
                                                        std::span<const std::unique_ptr<GameObject>> objects) {
    if (number >= kindOfNumber_.size()) kindOfNumber_.resize(number + 1, kNotAsked);
    const std::size_t index = kinds_.size();
    kindOfNumber_[number] = index;
    kinds_.push_back(Kind{kind, {}});
    for (const auto& object : objects) {
        for (const auto& component : object->Components()) {
            if (!component->IsActiveAndEnabled()) continue;
            const std::vector<std::size_t>& kinds = KindsOf(*component);
            // KindsOf lists kinds in ascending index, and this one was added last, so checking the
            // end is enough: with index 2, {0, 2} matches and {0, 1} does not.
            if (!kinds.empty() && kinds.back() == index) kinds_[index].members.push_back(component.get());
        }
    }
    return kinds_[index].members;
}

void LiveComponents::StateChanged(Component& component) {
    for (const std::size_t kind : KindsOf(component)) Update(kinds_[kind], component);
}

void LiveComponents::Update(Kind& kind, Component& component) {
    auto& members = kind.members;
    if (component.IsActiveAndEnabled()) {
        // Nothing checks for duplicates, so a component must be reported once per flip.
        members.push_back(&component);
    } else if (const auto found = std::find(members.begin(), members.end(), &component); found != members.end()) {
        members.erase(found);
    }
}

const std::vector<std::size_t>& LiveComponents::KindsOf(const Component& component) {
    const std::uint32_t slot = component.GetClassSlot();
    if (slot == 0) {
        // Slot 0 does not identify a class, so the tests run afresh, and the next such call
        // overwrites this result.
        unslotted_.clear();
        for (std::size_t kind = 0; kind < kinds_.size(); ++kind) {
            if (kinds_[kind].test(component)) unslotted_.push_back(kind);
        }
        return unslotted_;
    }
    if (slot >= classes_.size()) classes_.resize(slot + 1);
    ClassKinds& known = classes_[slot];
    for (; known.tested < kinds_.size(); ++known.tested) {
        if (kinds_[known.tested].test(component)) known.kinds.push_back(known.tested);
    }
    return known.kinds;
}

}  // namespace engine
