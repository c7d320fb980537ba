#include "game/units/UnitBase.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

namespace {

// Kept as one shared value so that handing a unit a velocity every frame copies
// into the curves' existing storage instead of allocating new keys.
const engine::AnimationCurve& ConstantOne() {
    static const engine::AnimationCurve curve = engine::AnimationCurve::Constant(1.0f);
    return curve;
}

}  // namespace

engine::Vec2 UnitBase::WorldVelocity() const {
    return {HorizonSpeedCurve.Evaluate(currentLiveTime) * UnitMoveSpeedScale.x,
            VerticalSpeedCurve.Evaluate(currentLiveTime) * UnitMoveSpeedScale.y};
}

bool UnitBase::IsOutsideWorld(engine::Vec2 position) {
    return position.x > kWorldHalfWidth || position.x < -kWorldHalfWidth || position.y < kWorldBottom;
}

void UnitBase::OnFixedUpdate() {
    if (!bIsActivated) return;
    if (IsOutsideWorld(engine::XY(GetTransform().Position()))) {
        bIsActivated = false;
        GetEngine().Destroy(GetGameObject());
        return;
    }
    const auto dt = static_cast<float>(GetEngine().GetTime().FixedDeltaTime());
    // The curves are read at the end of the step, so the very first step already moves.
    currentLiveTime += dt;
    MoveUnitBy(dt * HorizonSpeedCurve.Evaluate(currentLiveTime), dt * VerticalSpeedCurve.Evaluate(currentLiveTime));
}

// In the parent's frame, so that a unit under the world's moving root also scrolls with it.
void UnitBase::MoveUnitBy(float deltaX, float deltaY) {
    engine::Transform& transform = GetTransform();
    const engine::Vec3 step{UnitMoveSpeedScale.x * deltaX * speedScale, UnitMoveSpeedScale.y * deltaY * speedScale,
                            0.0f};
    transform.SetLocalPosition(transform.LocalPosition() + step);
}

void UnitBase::SetWorldVelocity(engine::Vec2 velocity) {
    HorizonSpeedCurve = ConstantOne();
    VerticalSpeedCurve = ConstantOne();
    UnitMoveSpeedScale = velocity;
}

void UnitBase::SetForward(engine::Vec2 forwardDirection) {
    GetTransform().SetRotation(engine::PlanarFromUpRotation(forwardDirection));
}

void UnitBase::Reflect(engine::TypeBuilder<UnitBase>& type) {
    type.Name("UnitBase")
        .Base<engine::Behaviour>()
        .Field("HorizonSpeedCurve", &UnitBase::HorizonSpeedCurve)
        .Field("VerticalSpeedCurve", &UnitBase::VerticalSpeedCurve)
        .Field("UnitMoveSpeedScale", &UnitBase::UnitMoveSpeedScale)
        .Field("unitCamp", &UnitBase::unitCamp)
        .Field("bIsActivated", &UnitBase::bIsActivated)
        .Property(
            "SpeedScale", [](const UnitBase& unit) { return unit.SpeedScale(); },
            [](UnitBase& unit, float value) { unit.SetSpeedScale(value); })
        .Operation("Activated", &UnitBase::Activated);
}

}  // namespace game
