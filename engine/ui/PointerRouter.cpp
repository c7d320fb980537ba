#include "engine/ui/PointerRouter.h"

#include "engine/Engine.h"

#include <algorithm>

namespace engine {

namespace {

constexpr const char* kSteeringTouch = "<Touchscreen>/touch0/press";
constexpr const char* kExtraTouch = "<Touchscreen>/touch1/press";
constexpr const char* kSteeringMouse = "<Mouse>/leftButton";

const char* SteeringControl(PointerRouter::Device device) {
    return device == PointerRouter::Device::Touch ? kSteeringTouch : kSteeringMouse;
}

}  // namespace

void PointerRouter::Press(int pointerId, Device device, Vec2 screenPoint) {
    if (pointers_.contains(pointerId)) return;
    const Role role = RoleForPress(screenPoint);
    InputSystem& input = engine_.Input();
    if (role == Role::Steering) {
        // The position comes first, so that the press sees where it happened.
        input.MovePointer(Vec2::Zero(), screenPoint);
        input.PressControl(SteeringControl(device));
    } else if (role == Role::Extra) {
        input.PressControl(kExtraTouch);
    }
    pointers_[pointerId] = {role, device, screenPoint};
}

void PointerRouter::Move(int pointerId, Vec2 screenPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    Pointer& pointer = found->second;
    if (pointer.role == Role::Interface) interface_.Drag(screenPoint);
    if (pointer.role == Role::Steering) engine_.Input().MovePointer(screenPoint - pointer.position, screenPoint);
    pointer.position = screenPoint;
}

void PointerRouter::Release(int pointerId, Vec2 screenPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    const Pointer pointer = found->second;
    pointers_.erase(found);
    if (pointer.role == Role::Interface) {
        interface_.Release(engine_.GetScene(), screenPoint);
    } else {
        ReleaseGamePointer(pointer);
    }
}

PointerRouter::Role PointerRouter::RoleForPress(Vec2 screenPoint) {
    if (!HasPointerWith(Role::Interface) && interface_.Press(engine_.GetScene(), screenPoint)) return Role::Interface;
    return HasPointerWith(Role::Steering) ? Role::Extra : Role::Steering;
}

bool PointerRouter::HasPointerWith(Role role) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [role](const auto& entry) { return entry.second.role == role; });
}

// The extra touch control stays held while any extra finger is still down.
void PointerRouter::ReleaseGamePointer(const Pointer& pointer) {
    if (pointer.role == Role::Steering) {
        engine_.Input().ReleaseControl(SteeringControl(pointer.device));
    } else if (!HasPointerWith(Role::Extra)) {
        engine_.Input().ReleaseControl(kExtraTouch);
    }
}

}  // namespace engine
