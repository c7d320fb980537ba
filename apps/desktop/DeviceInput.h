#pragma once

#include "apps/desktop/Letterbox.h"
#include "apps/desktop/SdlHandles.h"
#include "engine/math/Vec2.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiFocus.h"

#include <SDL.h>

#include <map>
#include <set>

namespace engine {
class Engine;
}

namespace desktop {

// What an event asks of the window rather than of the game.
enum class WindowRequest { None, Quit, ToggleFullscreen, ToggleMute };

// Turns the devices' events into the engine's: controls for the input actions,
// navigation for the interface's focus, and the mouse's and fingers' presses for
// the engine's PointerRouter, which shares them between the interface and the game
// (a press that lands on the interface is the interface's alone, so tapping a button
// does not also steer the ship). Keys and the left stick steer like a finger moving
// at a steady speed.
class DeviceInput {
public:
    explicit DeviceInput(engine::Engine& engine);

    // `box` maps the event's window coordinates (mouse and finger) to the canvas.
    WindowRequest Handle(const SDL_Event& event, const Letterbox& box, engine::Vec2 windowSize);
    // What the event asks of the window (closing it, F11, M), without touching the game. While
    // the autopilot plays, Escape also quits, since there is no run of the player's to pause.
    static WindowRequest WindowRequestOf(const SDL_Event& event, bool escapeQuits = false);
    // Once a frame, before the engine's frame.
    void Steer(double seconds);

    const engine::UiFocus& Focus() const { return focus_; }
    // The game's vibration on every gamepad that can rumble.
    void Rumble(int milliseconds);
    bool CanRumble() const;

    // Canvas pixels per second of a key or a fully pushed stick.
    static constexpr float kSteeringSpeed = 640;
    static constexpr float kStickDeadZone = 0.25f;

private:
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    void HandleMouseButton(const SDL_MouseButtonEvent& button, const Letterbox& box, bool down);
    void HandleFinger(const SDL_TouchFingerEvent& finger, const Letterbox& box, engine::Vec2 windowSize);
    void HandleControllerButton(const SDL_ControllerButtonEvent& button, bool down);
    void HandleStick(const SDL_ControllerAxisEvent& axis);
    void HandleWindow(const SDL_WindowEvent& window);
    void PointerPressed(std::int64_t pointerId, engine::PointerRouter::Device device, engine::Vec2 canvasPoint);
    void Navigate(engine::Vec2 direction);
    void Submit();
    engine::Vec2 SteeringDirection() const;

    engine::Engine& engine_;
    engine::PointerRouter pointers_;
    engine::UiFocus focus_;
    std::set<SDL_Keycode> steeringKeys_;
    engine::Vec2 stick_;
    bool stickHeld_ = false;
    bool leftButtonDown_ = false;
    std::map<SDL_JoystickID, GameControllerPtr> controllers_;
};

}  // namespace desktop
