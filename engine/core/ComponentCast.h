#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

namespace engine {

// A component as a T, or null: the one way components are looked up. Most
// answers are no, and a dynamic_cast walks the class hierarchy comparing names;
// whether a concrete class is a T, and where in it the T sits, are facts of the
// program, so they are worked out once per class and remembered under the
// class's slot. A match is then reached by static_cast where the language allows
// it, and across to an interface by the remembered distance from the component,
// which is the same in every object of one concrete class.
template <class T>
class ComponentCast {
public:
    static T* From(Component& component) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return &component;
        } else {
            const std::intptr_t offset = OffsetIn(component);
            if (offset == kNotAT) return nullptr;
            if constexpr (requires(Component* base) { static_cast<T*>(base); }) {
                return static_cast<T*>(&component);
            } else {
                return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(&component) + offset);
            }
        }
    }
    static const T* From(const Component& component) { return From(const_cast<Component&>(component)); }

private:
    static constexpr std::intptr_t kUnknown = std::numeric_limits<std::intptr_t>::min();
    static constexpr std::intptr_t kNotAT = std::numeric_limits<std::intptr_t>::max();

    static std::intptr_t OffsetIn(Component& component) {
        const std::uint32_t slot = component.GetClassSlot();
        if (slot == 0) return Measure(component);
        thread_local std::vector<std::intptr_t> offsets;
        if (slot >= offsets.size()) offsets.resize(slot + 1, kUnknown);
        std::intptr_t& offset = offsets[slot];
        if (offset == kUnknown) offset = Measure(component);
        return offset;
    }

    static std::intptr_t Measure(Component& component) {
        T* match = dynamic_cast<T*>(&component);
        if (!match) return kNotAT;
        return static_cast<std::intptr_t>(reinterpret_cast<std::uintptr_t>(match) -
                                          reinterpret_cast<std::uintptr_t>(&component));
    }
};

}  // namespace engine
