#include "game/units/UnitVelocityTurning.h"

#include "engine/Engine.h"
#include "engine/math/Quat.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/UnitBase.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {

// The rotation about the view axis that takes the up axis onto the direction.
engine::Quat HeadingAlong(engine::Vec2 direction) {
    return engine::PlanarLookRotation(engine::Normalized(direction));
}

// How far short of the step a heading must lie for the plain test below to settle that the
// headings' own angle is within the step too: far more than their rounding can part the two.
constexpr double kStepMarginDegrees = 0.01;

// A heading is built from the direction normalised in floats, which a length whose square
// underflows or overflows turns into no direction at all.
bool HasPlainDirection(engine::Vec2 v) {
    const float squared = engine::LengthSquared(v);
    return squared >= 1e-30f && std::isfinite(squared);
}

}  // namespace

// In double, where the products of floats neither round much nor overflow: the turn is within
// `step` when the two point the same way and the tangent of their angle is at most the step's.
bool UnitVelocityTurning::PlainlyWithinStep(engine::Vec2 from, engine::Vec2 to, float step) {
    if (!HasPlainDirection(from) || !HasPlainDirection(to)) return false;
    if (step != plainStep) {
        plainStep = step;
        const double surelyWithin = static_cast<double>(step) - kStepMarginDegrees;
        const double tangent = std::tan(surelyWithin * (std::numbers::pi / 180.0));
        plainTangentSquared = surelyWithin > 0.0 && surelyWithin < 80.0 ? tangent * tangent : -1.0;
    }
    const double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
    const double cross = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    return dot > 0.0 && cross * cross <= plainTangentSquared * dot * dot;
}

void UnitVelocityTurning::OnCreate() { unit = GetComponent<UnitBase>(); }

void UnitVelocityTurning::OnUpdate() {
    if (turnSpeed > 0.0f && unit) {
        RotateVelocityToward(target, static_cast<float>(GetEngine().GetTime().DeltaTime()), turnSpeed);
    }
}

// Turns along the shorter way; a heading within the step snaps onto the target
// direction, and a standing unit stays standing. A homing unit that holds its target is mostly
// within the step, and RotateTowards then returns the target's heading itself, so a plain test
// spares building the velocity's heading and measuring the angle.
void UnitVelocityTurning::RotateVelocityToward(engine::Vec2 targetPoint, float deltaTime, float maxRotateSpeed) {
    const engine::Vec2 velocity = unit->WorldVelocity();
    const engine::Vec2 toTarget = targetPoint - engine::XY(GetTransform().Position());
    const float step = deltaTime * maxRotateSpeed;
    const engine::Quat towardTarget = HeadingAlong(toTarget);
    const engine::Quat turned = PlainlyWithinStep(velocity, toTarget, step)
                                    ? towardTarget
                                    : engine::PlanarRotateTowards(HeadingAlong(velocity), towardTarget, step);
    const engine::Vec2 newVelocity = engine::XY(turned * engine::Vec3::Up()) * engine::Length(velocity);
    unit->SetWorldVelocity(newVelocity);
    if (setRotation) unit->SetForward(engine::Normalized(newVelocity));
}

void UnitVelocityTurning::Reflect(engine::TypeBuilder<UnitVelocityTurning>& type) {
    type.Name("UnitVelocityTurning")
        .Base<engine::Behaviour>()
        .Field("setRotation", &UnitVelocityTurning::setRotation)
        .Property(
            "TurnSpeed", [](const UnitVelocityTurning& turning) { return turning.TurnSpeed(); },
            [](UnitVelocityTurning& turning, float value) { turning.SetTurnSpeed(value); });
}

}  // namespace game
