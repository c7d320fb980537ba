/*
 * Gives each pointer a role when it is pressed and keeps that role until its release, so its moves
 * and its release reach the same receiver as the press did. Press offers the point to the
 * interface first and falls back to the game. Move and Release find the pointer by id and ignore
 * ids that are not held. The roles stored in pointers_ also decide what the next press becomes.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/CoreServices.h"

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

void PointerRouter::Press(std::int64_t pointerId, Device device, Vec2 screenPoint) {
    // A second press of a held id is dropped, since a new role would overwrite the record of which
    // control to release.
    if (pointers_.contains(pointerId)) return;
    const Role role = RoleForPress(screenPoint);
    if (role == Role::Steering) {
        // The position comes first, so that the press sees where it happened.
        input_.MovePointer(Vec2::Zero(), screenPoint);
        input_.PressControl(SteeringControl(device));
    } else if (role == Role::Extra) {
        input_.PressControl(kExtraTouch);
    }
    pointers_[pointerId] = {role, device, screenPoint};
}

void PointerRouter::Move(std::int64_t pointerId, Vec2 screenPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    Pointer& pointer = found->second;
    if (pointer.role == Role::Interface) interface_.Drag(screenPoint);
    // The delta runs from the last stored position: (100, 50) to (110, 45) gives (10, -5).
    if (pointer.role == Role::Steering) input_.MovePointer(screenPoint - pointer.position, screenPoint);
    pointer.position = screenPoint;
}

void PointerRouter::Release(std::int64_t pointerId, Vec2 screenPoint) {
    const auto found = pointers_.find(pointerId);
    if (found == pointers_.end()) return;
    const Pointer pointer = found->second;
    // Erased before ReleaseGamePointer runs, because its search for remaining extra fingers would
    // otherwise find this one and keep the control held.
    pointers_.erase(found);
    if (pointer.role == Role::Interface) {
        interface_.Release(core_.GetScene(), screenPoint);
    } else {
        ReleaseGamePointer(pointer);
    }
}

PointerRouter::Role PointerRouter::RoleForPress(Vec2 screenPoint) {
    // While one pointer holds the interface, further presses skip it and go to the game, even over
    // a button.
    if (!HasPointerWith(Role::Interface) && interface_.Press(core_.GetScene(), screenPoint)) return Role::Interface;
    // An extra finger keeps its role when the steering one lifts; the next new press steers.
    return HasPointerWith(Role::Steering) ? Role::Extra : Role::Steering;
}

bool PointerRouter::HasPointerWith(Role role) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [role](const auto& entry) { return entry.second.role == role; });
}

// The extra touch control stays held while any extra finger is still down.
void PointerRouter::ReleaseGamePointer(const Pointer& pointer) {
    if (pointer.role == Role::Steering) {
        input_.ReleaseControl(SteeringControl(pointer.device));
    } else if (!HasPointerWith(Role::Extra)) {
        input_.ReleaseControl(kExtraTouch);
    }
}

}  // namespace engine
