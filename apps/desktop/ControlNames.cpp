/*
 * Translates SDL key and button codes into the engine's control paths by table lookup, with
 * letters and digits taken from the key code itself. The only state is the constant tables, and a
 * code without a path gives none.
 */
#include "apps/desktop/ControlNames.h"

#include <map>

namespace desktop {

std::optional<std::string> KeyboardControl(SDL_Keycode key) {
    // Static, so the map is built on the first call and not again for each key event.
    static const std::map<SDL_Keycode, const char*> named{
        {SDLK_SPACE, "space"},         {SDLK_RETURN, "enter"},         {SDLK_KP_ENTER, "numpadEnter"},
        {SDLK_ESCAPE, "escape"},       {SDLK_TAB, "tab"},              {SDLK_BACKSPACE, "backspace"},
        {SDLK_LEFT, "leftArrow"},      {SDLK_RIGHT, "rightArrow"},     {SDLK_UP, "upArrow"},
        {SDLK_DOWN, "downArrow"},      {SDLK_LSHIFT, "leftShift"},     {SDLK_RSHIFT, "rightShift"},
        {SDLK_LCTRL, "leftCtrl"},      {SDLK_RCTRL, "rightCtrl"},      {SDLK_LALT, "leftAlt"},
        {SDLK_RALT, "rightAlt"},
    };
    if (const auto found = named.find(key); found != named.end()) return std::string("<Keyboard>/") + found->second;
    // SDL gives these keys their ASCII codes, with letters in lower case even while Shift is held,
    // so the code is also the name: SDLK_a is 97 and gives "<Keyboard>/a". Keypad digits have
    // codes outside both ranges and give none.
    if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9))
        return std::string("<Keyboard>/") + static_cast<char>(key);
    return std::nullopt;
}

// The four face buttons are named by where they sit, not by their letter. Buttons left out of the
// table, such as the guide button and the stick presses, give none.
std::optional<std::string> GamepadButtonControl(SDL_GameControllerButton button) {
    static const std::map<SDL_GameControllerButton, const char*> named{
        {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},
        {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
        {SDL_CONTROLLER_BUTTON_X, "buttonWest"},
        {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
        {SDL_CONTROLLER_BUTTON_BACK, "select"},
        {SDL_CONTROLLER_BUTTON_START, "start"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpadUp"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpadDown"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpadLeft"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpadRight"},
    };
    if (const auto found = named.find(button); found != named.end()) return std::string("<Gamepad>/") + found->second;
    return std::nullopt;
}

}  // namespace desktop
