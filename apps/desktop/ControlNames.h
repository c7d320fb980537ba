#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace desktop {

// The engine's control paths for the devices' keys and buttons, as content binds
// them: "<Keyboard>/space", "<Keyboard>/leftArrow", "<Keyboard>/a",
// "<Gamepad>/buttonSouth" (A on most pads), "<Gamepad>/dpadUp". None for keys
// without a name here.
std::optional<std::string> KeyboardControl(SDL_Keycode key);
std::optional<std::string> GamepadButtonControl(SDL_GameControllerButton button);

// Held while the left stick is pushed past its dead zone.
inline constexpr const char* kLeftStickControl = "<Gamepad>/leftStick";

}  // namespace desktop
