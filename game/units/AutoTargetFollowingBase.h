#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/physics/ContactFilter.h"
#include "game/units/ContactFilterSettings.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game {

class UnitVelocityTurning;

// Each frame picks the nearest acceptable collider within `detectRadius` and
// steers the turning component toward it, or lets the unit fly straight when
// there is none. Needs a UnitVelocityTurning on the same object.
class AutoTargetFollowingBase : public engine::Behaviour {
public:
    // Degrees per second handed to the turning component while a target is held.
    float turnSpeed = 0.0f;
    // No search at all while this is 0 or less.
    float detectRadius = 0.0f;
    // Resolved against the project's layers at creation.
    ContactFilterSettings filter;

    void OnCreate() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<AutoTargetFollowingBase>& type);

protected:
    void SetTurnTarget();
    engine::Transform* DetectTarget();
    virtual bool IsTargetOk(const engine::Collider& collider) const;

private:
    engine::Ref<UnitVelocityTurning> turning;
    engine::Ref<engine::Rigidbody> thisRigidBody;
    engine::ContactFilter contactFilter;
};

}  // namespace game
