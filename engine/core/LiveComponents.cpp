#include "engine/core/LiveComponents.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

std::span<Component* const> LiveComponents::Of(KindTest kind, std::span<const std::unique_ptr<GameObject>> objects) {
    const auto known = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& each) { return each.test == kind; });
    if (known != kinds_.end()) return known->members;
    Kind& added = kinds_.emplace_back(Kind{kind, {}, {}});
    for (const auto& object : objects) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && added.Includes(*component)) added.members.push_back(component.get());
        }
    }
    return added.members;
}

void LiveComponents::StateChanged(Component& component) {
    for (Kind& kind : kinds_) {
        if (!kind.Includes(component)) continue;
        auto& members = kind.members;
        if (component.IsActiveAndEnabled()) {
            members.push_back(&component);
        } else if (const auto found = std::find(members.begin(), members.end(), &component); found != members.end()) {
            members.erase(found);
        }
    }
}

bool LiveComponents::Kind::Includes(const Component& component) {
    const std::uint32_t slot = component.GetClassSlot();
    if (slot == 0) return test(component);  // not attached through its registered type
    if (slot >= classes.size()) classes.resize(slot + 1, -1);
    if (classes[slot] < 0) classes[slot] = test(component) ? 1 : 0;
    return classes[slot] == 1;
}

}  // namespace engine
