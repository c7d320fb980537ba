#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <variant>

namespace engine {

// What a reflected operation takes and what script graphs pass between nodes.
using Value = std::variant<std::monostate, bool, int, float, std::string, Ref<TrackedObject>>;

enum class ValueKind { None, Bool, Int, Float, String, Object };

inline ValueKind KindOf(const Value& value) { return static_cast<ValueKind>(value.index()); }

}  // namespace engine
