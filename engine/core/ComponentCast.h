#pragma once

#include "engine/core/Component.h"

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace engine {

// A component as a T, or null, for the lookups that run per contact or per
// target candidate. Most answers there are no, and a failing dynamic_cast walks
// the whole class hierarchy comparing names; whether a concrete class is a T is
// a fact of the program, so it is worked out once per class and remembered. A
// match is then reached by static_cast where the language allows it, and by
// dynamic_cast only across to an interface.
template <class T>
class ComponentCast {
public:
    static T* From(Component& component) {
        if constexpr (std::is_base_of_v<T, Component>) {
            return &component;
        } else if (!IsA(component)) {
            return nullptr;
        } else if constexpr (requires(Component* base) { static_cast<T*>(base); }) {
            return static_cast<T*>(&component);
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

private:
    // Keyed by the class's own type_info object, which lives as long as the program.
    static bool IsA(Component& component) {
        thread_local std::unordered_map<const std::type_info*, bool> answers;
        const std::type_info* concrete = &typeid(component);
        const auto [entry, added] = answers.try_emplace(concrete, false);
        if (added) entry->second = dynamic_cast<T*>(&component) != nullptr;
        return entry->second;
    }
};

}  // namespace engine
