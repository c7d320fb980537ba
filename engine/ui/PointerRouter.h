#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/UiInput.h"

#include <map>

namespace engine {

class Engine;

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

    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    void Press(int pointerId, Device device, Vec2 screenPoint);
    void Move(int pointerId, Vec2 screenPoint);
    void Release(int pointerId, Vec2 screenPoint);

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

    Engine& engine_;
    UiInput interface_;
    std::map<int, Pointer> pointers_;
};

}  // namespace engine
