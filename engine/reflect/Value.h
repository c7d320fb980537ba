#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What a reflected operation takes and what script graphs pass between nodes.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<TrackedObject>>;

enum class ValueKind { None, Bool, Int, Float, String, Object };

inline ValueKind KindOf(const Value& value) { return static_cast<ValueKind>(value.index()); }

// How messages name a kind of value ("an integer").
inline std::string_view ValueKindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "a boolean";
        case ValueKind::Int:
            return "an integer";
        case ValueKind::Float:
            return "a number";
        case ValueKind::String:
            return "a string";
        case ValueKind::Object:
            return "an object";
    }
    return "a value";
}

}  // namespace engine
