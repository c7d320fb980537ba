/*
 * Translates SDL events into the engine's input. Handle first checks whether an event concerns the
 * window, then passes it to a handler by type, which presses or releases named controls, feeds the
 * pointer router or moves the interface's focus. For steering, the key and stick handlers only
 * remember what is held; Steer later turns that state into pointer movement, so the speed follows
 * elapsed time and not the rate of events.
 */
#include "apps/desktop/DeviceInput.h"

#include "apps/desktop/ControlNames.h"
#include "engine/Engine.h"
#include "game/ui/FrontEndControls.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace desktop {

using engine::Vec2;

namespace {

using Device = engine::PointerRouter::Device;

// The mouse's id among the router's pointers, apart from every finger's.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

// The left button is absent because HandleMouseButton treats it as a pointer. Buttons without a
// name here are ignored.
std::optional<const char*> OtherMouseControl(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return "<Mouse>/rightButton";
    if (button == SDL_BUTTON_MIDDLE) return "<Mouse>/middleButton";
    return std::nullopt;
}

// Screen directions with y up, as the interface's pixels are.
std::optional<Vec2> KeyDirection(SDL_Keycode key) {
    switch (key) {
        case SDLK_LEFT: case SDLK_a: return Vec2{-1, 0};
        case SDLK_RIGHT: case SDLK_d: return Vec2{1, 0};
        case SDLK_UP: case SDLK_w: return Vec2{0, 1};
        case SDLK_DOWN: case SDLK_s: return Vec2{0, -1};
        default: return std::nullopt;
    }
}

// Narrower than KeyDirection: WASD steers but does not move the focus.
bool IsArrow(SDL_Keycode key) { return key == SDLK_LEFT || key == SDLK_RIGHT || key == SDLK_UP || key == SDLK_DOWN; }

std::optional<Vec2> DpadDirection(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Vec2{-1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Vec2{1, 0};
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return Vec2{0, 1};
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Vec2{0, -1};
        default: return std::nullopt;
    }
}

// The raw range is -32768 to 32767, so the lowest value divides to slightly below -1 and needs the
// clamp.
float AxisValue(Sint16 raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }

}  // namespace

// The engine is held by reference, here and for the router, so it must outlive this object; a
// replaced engine needs a new DeviceInput.
DeviceInput::DeviceInput(engine::Engine& engine) : engine_(engine), pointers_(engine, engine.Input()) {}

WindowRequest DeviceInput::WindowRequestOf(const SDL_Event& event, bool escapeQuits) {
    if (event.type == SDL_QUIT) return WindowRequest::Quit;
    if (event.type != SDL_KEYDOWN) return WindowRequest::None;
    if (event.key.keysym.sym == SDLK_ESCAPE && escapeQuits) return WindowRequest::Quit;
    if (event.key.keysym.sym == SDLK_F11) return WindowRequest::ToggleFullscreen;
    // Repeats are skipped, or holding M down would keep flipping the sound.
    if (event.key.keysym.sym == SDLK_m && !event.key.repeat) return WindowRequest::ToggleMute;
    return WindowRequest::None;
}

WindowRequest DeviceInput::Handle(const SDL_Event& event, const Letterbox& box, Vec2 windowSize) {
    // An event that asks something of the window goes no further, so pressing M presses no
    // control. Escape is not claimed here, because escapeQuits keeps its default of false, and so
    // it reaches HandleKey.
    if (const WindowRequest request = WindowRequestOf(event); request != WindowRequest::None) return request;
    switch (event.type) {
        case SDL_KEYDOWN: HandleKey(event.key, true); break;
        case SDL_KEYUP: HandleKey(event.key, false); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL also reports touches as mouse events under this id. They are dropped because the
            // finger events already carry the same press.
            if (event.button.which != SDL_TOUCH_MOUSEID)
                HandleMouseButton(event.button, box, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 movement{static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)};
                const Vec2 point = box.ToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
                // Without a button down the mouse only points; no one shares that.
                if (leftButtonDown_) pointers_.Move(kMousePointer, point);
                else engine_.Input().MovePointer(box.MovementToCanvas(movement), point);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(event.tfinger, box, windowSize); break;
        case SDL_CONTROLLERDEVICEADDED:
            // When a device is added, `which` is an index for opening it; on removal it is the
            // instance id. The map is therefore keyed by the instance id, so that the removal
            // finds its entry.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
                controllers_[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))].reset(controller);
            break;
        case SDL_CONTROLLERDEVICEREMOVED: controllers_.erase(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            HandleControllerButton(event.cbutton, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: HandleStick(event.caxis); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        default: break;
    }
    return WindowRequest::None;
}

// Passes a movement with the pointer's position unchanged. A full push over a frame of 1/60 s
// moves 640 / 60, about 10.7 canvas pixels.
void DeviceInput::Steer(double seconds) {
    const Vec2 direction = SteeringDirection();
    if (direction == Vec2::Zero()) return;
    engine::InputSystem& input = engine_.Input();
    input.MovePointer(direction * (kSteeringSpeed * static_cast<float>(seconds)), input.PointerPosition());
}

void DeviceInput::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode code = key.keysym.sym;
    if (const auto control = KeyboardControl(code)) {
        if (down) engine_.Input().PressControl(*control);
        else engine_.Input().ReleaseControl(*control);
    }
    // A set, so the repeated presses of a held key change nothing and one release removes it.
    if (KeyDirection(code)) {
        if (down) steeringKeys_.insert(code);
        else steeringKeys_.erase(code);
    }
    // The focus reacts to presses only. A held arrow keeps moving it with each repeat, while a
    // held Enter submits once.
    if (!down) return;
    if (IsArrow(code)) Navigate(*KeyDirection(code));
    if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !key.repeat) Submit();
}

void DeviceInput::HandleMouseButton(const SDL_MouseButtonEvent& button, const Letterbox& box, bool down) {
    const Vec2 point = box.ToCanvas({static_cast<float>(button.x), static_cast<float>(button.y)});
    if (button.button == SDL_BUTTON_LEFT) {
        // Handle reads this on motion to choose between dragging through the router and plain
        // pointing.
        leftButtonDown_ = down;
        if (down) PointerPressed(kMousePointer, Device::Mouse, point);
        else pointers_.Release(kMousePointer, point);
        return;
    }
    const auto control = OtherMouseControl(button.button);
    if (!control) return;
    if (down) engine_.Input().PressControl(*control);
    else engine_.Input().ReleaseControl(*control);
}

void DeviceInput::HandleFinger(const SDL_TouchFingerEvent& finger, const Letterbox& box, Vec2 windowSize) {
    // SDL gives finger positions as fractions of the window: x = 0.5 in a window 540 wide is 270,
    // which the box then maps to the canvas.
    const Vec2 point = box.ToCanvas({finger.x * windowSize.x, finger.y * windowSize.y});
    if (finger.type == SDL_FINGERDOWN) PointerPressed(finger.fingerId, Device::Touch, point);
    else if (finger.type == SDL_FINGERMOTION) pointers_.Move(finger.fingerId, point);
    else pointers_.Release(finger.fingerId, point);
}

void DeviceInput::HandleControllerButton(const SDL_ControllerButtonEvent& button, bool down) {
    // A button can do two things: A submits the focused item as well as pressing whatever control
    // it is mapped to.
    if (const auto control = GamepadButtonControl(static_cast<SDL_GameControllerButton>(button.button))) {
        if (down) engine_.Input().PressControl(*control);
        else engine_.Input().ReleaseControl(*control);
    }
    if (!down) return;
    if (const auto direction = DpadDirection(button.button)) Navigate(*direction);
    if (button.button == SDL_CONTROLLER_BUTTON_A) Submit();
}

void DeviceInput::HandleStick(const SDL_ControllerAxisEvent& axis) {
    // Each event carries one axis, so the other keeps its last value. SDL's stick y grows
    // downwards and is negated to match y up.
    if (axis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick_.x = AxisValue(axis.value);
    else if (axis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick_.y = -AxisValue(axis.value);
    else return;
    const bool held = engine::Length(stick_) > kStickDeadZone;
    // The control changes only when the stick crosses the dead zone, not on every small movement.
    // Both axes count together: 0.2 and 0.2 have length 0.28, which is beyond 0.25.
    if (held == stickHeld_) return;
    stickHeld_ = held;
    if (held) engine_.Input().PressControl(kLeftStickControl);
    else engine_.Input().ReleaseControl(kLeftStickControl);
}

// A window out of sight pauses the run; coming back only ends the control's press, so the
// player resumes when ready.
void DeviceInput::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine_.Input().PressControl(game::FrontEndControls::kFocusLostControl); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: engine_.Input().ReleaseControl(game::FrontEndControls::kFocusLostControl); break;
        default: break;
    }
}

void DeviceInput::Rumble(int milliseconds) {
    // A negative length would become a huge unsigned duration in the cast below.
    if (milliseconds <= 0) return;
    for (const auto& [id, controller] : controllers_)
        SDL_GameControllerRumble(controller.get(), 0x4000, 0xC000, static_cast<Uint32>(milliseconds));
}

// False when no gamepad is connected.
bool DeviceInput::CanRumble() const {
    return std::any_of(controllers_.begin(), controllers_.end(),
                       [](const auto& entry) { return SDL_GameControllerHasRumble(entry.second.get()) == SDL_TRUE; });
}

// Using a pointer hides the keyboard's and gamepad's focus.
void DeviceInput::PointerPressed(std::int64_t pointerId, Device device, Vec2 canvasPoint) {
    focus_.Hide();
    pointers_.Press(pointerId, device, canvasPoint);
}

void DeviceInput::Navigate(Vec2 direction) { focus_.Move(engine_.GetScene(), direction); }

void DeviceInput::Submit() { focus_.Submit(engine_.GetScene()); }

// Keys give whole directions; the stick its push beyond the dead zone, up to full speed.
Vec2 DeviceInput::SteeringDirection() const {
    Vec2 keys;
    // Opposite keys cancel to zero, which must not be normalized. Up and right give (1, 1),
    // shortened to about (0.71, 0.71), so diagonals are no faster; D and the right arrow together
    // count as one.
    for (const SDL_Keycode key : steeringKeys_) keys += *KeyDirection(key);
    Vec2 direction = engine::LengthSquared(keys) > 0 ? engine::Normalized(keys) : Vec2::Zero();
    // Speed starts from zero at the edge of the dead zone instead of jumping: a push of 0.625
    // gives (0.625 - 0.25) / 0.75 = 0.5. Dividing by the push leaves only the stick's direction,
    // and the minimum covers corners, where the length can exceed 1.
    const float push = engine::Length(stick_);
    if (push > kStickDeadZone)
        direction += stick_ * (std::min(1.0f, (push - kStickDeadZone) / (1 - kStickDeadZone)) / push);
    // Keys and stick add up, so a right key with a full push right would give 2; it is cut back to
    // 1. Shorter directions keep their length.
    const float length = engine::Length(direction);
    return length > 1 ? direction / length : direction;
}

}  // namespace desktop
