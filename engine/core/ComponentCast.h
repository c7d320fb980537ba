#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// A component as a T, or null: the one way components are looked up. Most
// answers are no, and a failing dynamic_cast walks the whole class hierarchy
// comparing names; whether a concrete class is a T is a fact of the program, so
// it is worked out once per class and remembered under the class's slot. A match
// is then reached by static_cast where the language allows it, and by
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
    enum class Answer : unsigned char { Unknown, No, Yes };

    static bool IsA(Component& component) {
        const std::uint32_t slot = component.GetClassSlot();
        if (slot == 0) return dynamic_cast<T*>(&component) != nullptr;
        thread_local std::vector<Answer> answers;
        if (slot >= answers.size()) answers.resize(slot + 1, Answer::Unknown);
        Answer& answer = answers[slot];
        if (answer == Answer::Unknown) answer = dynamic_cast<T*>(&component) ? Answer::Yes : Answer::No;
        return answer == Answer::Yes;
    }
};

}  // namespace engine
