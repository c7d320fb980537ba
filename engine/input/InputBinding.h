#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputActionType.h"

namespace engine {

// The path of the pointer's movement; the only binding a pointer-delta action can have.
inline constexpr std::string_view kPointerDeltaPath = "<Pointer>/delta";

// Bindings are control paths "<Device>/control", with Device one of Mouse, Touchscreen,
// Keyboard, Gamepad (e.g. "<Mouse>/leftButton", "<Touchscreen>/touch1/press"); pointer-delta
// actions take kPointerDeltaPath instead. Returns what is wrong with the binding, if anything.
std::optional<std::string> BindingProblem(InputActionType type, std::string_view binding);

}  // namespace engine
