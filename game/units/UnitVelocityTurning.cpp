#include "game/units/UnitVelocityTurning.h"

#include "engine/Engine.h"
#include "engine/math/Quat.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/UnitBase.h"

namespace game {

namespace {

// The rotation about the view axis that takes the up axis onto the direction.
engine::Quat HeadingAlong(engine::Vec2 direction) {
    return engine::LookRotation(engine::Vec3::Forward(), engine::ToVec3(engine::Normalized(direction)));
}

}  // namespace

void UnitVelocityTurning::OnCreate() { unit = GetComponent<UnitBase>(); }

void UnitVelocityTurning::OnUpdate() {
    if (turnSpeed > 0.0f && unit) {
        RotateVelocityToward(target, static_cast<float>(GetEngine().GetTime().DeltaTime()), turnSpeed);
    }
}

// Turns along the shorter way; a heading within the step snaps onto the target
// direction, and a standing unit stays standing.
void UnitVelocityTurning::RotateVelocityToward(engine::Vec2 targetPoint, float deltaTime, float maxRotateSpeed) {
    const engine::Vec2 velocity = unit->WorldVelocity();
    const engine::Vec2 toTarget = targetPoint - engine::XY(GetTransform().Position());
    const engine::Quat turned =
        engine::RotateTowards(HeadingAlong(velocity), HeadingAlong(toTarget), deltaTime * maxRotateSpeed);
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
