#pragma once

#include "engine/input/InputSystem.h"
#include "engine/math/Vec2.h"
#include "engine/ui/UiInput.h"

#include <cstdint>
#include <map>

namespace engine {

class CoreServices;

// Shares a device's pointers between the interface and the game's input
// actions, as a touch screen is used: a press that lands on the interface
// belongs to it until released (one at a time); any other press is the game's.
// The first of the game's pointers steers: it holds "<Touchscreen>/touch0/press"
// (or "<Mouse>/leftButton") and its movement is the pointer delta. Every further
// finger holds "<Touchscreen>/touch1/press" while it is down. Front ends of any
// kind (browser, desktop window) forward their pointer events here, in screen
// pixels with the origin at the bottom-left.
class PointerRouter {
public:
    enum class Device { Mouse, Touch };

    PointerRouter(CoreServices& core, InputSystem& input) : core_(core), input_(input) {}

    // Pointer ids are the device's own (a finger id, one id for the mouse): each names one
    // pointer from its press to its release.
    void Press(std::int64_t pointerId, Device device, Vec2 screenPoint);
    void Move(std::int64_t pointerId, Vec2 screenPoint);
    void Release(std::int64_t pointerId, Vec2 screenPoint);

private:
    enum class Role { Interface, Steering, Extra };
    struct Pointer {
        Role role;
        Device device;
        Vec2 position;
    };

    Role RoleForPress(Vec2 screenPoint);
    bool HasPointerWith(Role role) const;
    void ReleaseGamePointer(const Pointer& pointer);

    CoreServices& core_;
    InputSystem& input_;
    UiInput interface_;
    std::map<std::int64_t, Pointer> pointers_;
};

}  // namespace engine
