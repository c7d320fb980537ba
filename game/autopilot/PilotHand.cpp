#include "game/autopilot/PilotHand.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using engine::Vec2;

float PilotHand::MovementTime(float distance, float width) const {
    return limits_.fittsIntercept + limits_.fittsSlope * std::log2(distance / std::max(width, 1.0f) + 1);
}

// Fitts's law read as a speed: the distance left over the time the law gives for it, which
// is slow near a narrow gap and fast across open space.
float PilotHand::TopSpeedToward(float distance, float gapWidth) const {
    float speed = limits_.speed > 0 ? limits_.speed : std::numeric_limits<float>::infinity();
    if (const float time = MovementTime(distance, gapWidth); time > 0) speed = std::min(speed, distance / time);
    if (limits_.acceleration > 0) speed = std::min(speed, std::sqrt(2 * limits_.acceleration * distance));
    return speed;
}

Vec2 PilotHand::Step(Vec2 finger, Vec2 aim, float gapWidth, float seconds) {
    const Vec2 toAim = aim - finger;
    const float distance = engine::Length(toAim);
    const float speed = distance > 1e-3f ? TopSpeedToward(distance, gapWidth) : 0;
    if (std::isinf(speed)) {
        velocity_ = toAim / seconds;
        return toAim;
    }
    const Vec2 wanted = speed > 0 ? toAim * (speed / distance) : Vec2::Zero();
    Vec2 change = wanted - velocity_;
    const float most = limits_.acceleration * seconds;
    if (const float length = engine::Length(change); limits_.acceleration > 0 && length > most)
        change = change * (most / length);
    velocity_ += change;
    Vec2 move = velocity_ * seconds;
    // A finger that would pass its aim this frame stops on it.
    if (engine::Dot(move, toAim) > 0 && engine::Length(move) > distance) {
        move = toAim;
        velocity_ = toAim / seconds;
    }
    return move;
}

}  // namespace game
