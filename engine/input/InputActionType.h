#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Button: performed when a bound control goes down.
// Value: 1 while any bound control is held, 0 otherwise; performed when that changes.
// PointerDelta: the pointer's movement in screen pixels; performed on every movement.
enum class InputActionType { Button, Value, PointerDelta };

// The names used in data: "button", "value", "pointerDelta".
std::string_view InputActionTypeName(InputActionType type);
std::optional<InputActionType> InputActionTypeFromName(std::string_view name);

}  // namespace engine
