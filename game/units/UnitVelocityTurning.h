#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"

namespace game {

class UnitBase;

// Turns its unit's velocity toward a point by at most TurnSpeed degrees per
// second, keeping the speed. Knows nothing about targets. Needs a UnitBase on
// the same object.
class UnitVelocityTurning : public engine::Behaviour {
public:
    // When set, each turn also rotates the unit to face its new velocity.
    bool setRotation = true;

    float TurnSpeed() const { return turnSpeed; }
    void SetTurnSpeed(float value) { turnSpeed = value; }
    // In world coordinates.
    engine::Vec2 Target() const { return target; }
    void SetTarget(engine::Vec2 value) { target = value; }

    void OnCreate() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<UnitVelocityTurning>& type);

private:
    void RotateVelocityToward(engine::Vec2 targetPoint, float deltaTime, float maxRotateSpeed);
    // Whether the angle between the two lies so plainly within `step` degrees that their headings'
    // angle does too. False when in doubt, and for a standing or NaN one.
    bool PlainlyWithinStep(engine::Vec2 from, engine::Vec2 to, float step);

    float turnSpeed = 0.0f;
    engine::Vec2 target;
    engine::Ref<UnitBase> unit;
    // The squared tangent of the last step PlainlyWithinStep was asked about, less its margin;
    // negative when no angle is plainly within it.
    float plainStep = -1.0f;
    double plainTangentSquared = -1.0;
};

}  // namespace game
