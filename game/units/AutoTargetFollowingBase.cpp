#include "game/units/AutoTargetFollowingBase.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/UnitVelocityTurning.h"


namespace game {

void AutoTargetFollowingBase::OnCreate() {
    turning = GetComponent<UnitVelocityTurning>();
    thisRigidBody = GetComponent<engine::Rigidbody>();
    contactFilter = filter.Resolve(GetEngine().Settings(), GetEngine().GetLog(), GetGameObject().GetName());
}

void AutoTargetFollowingBase::OnUpdate() {
    if (detectRadius > 0.0f) SetTurnTarget();
}

void AutoTargetFollowingBase::SetTurnTarget() {
    if (!turning) return;
    if (const engine::Transform* target = DetectTarget()) {
        turning->SetTarget(engine::XY(target->Position()));
        turning->SetTurnSpeed(turnSpeed);
    } else {
        turning->SetTurnSpeed(0.0f);
    }
}

// The candidates are the colliders a circle query would report, searched in the physics world's
// list of the last step, which every bullet of a frame shares. Distances go to the colliders'
// object positions; whether a candidate is on and acceptable is asked only of those that would
// be nearer, which picks the same target as asking every one and spares most of the questions.
engine::Transform* AutoTargetFollowingBase::DetectTarget() {
    const engine::WorldCircle circle{engine::XY(GetTransform().Position()), detectRadius};
    const engine::PlacedCollider* nearest =
        GetEngine().Physics().NearestOfLastStep(contactFilter.layerMask, circle, [&](const engine::Collider& collider) {
            return contactFilter.Admits(collider) && IsTargetOk(collider);
        });
    return nearest ? nearest->transform : nullptr;
}

// An object never targets its own body. A collider can belong to the body only from the body's
// object or below it, so every other candidate is let through without looking for its body.
bool AutoTargetFollowingBase::IsTargetOk(const engine::Collider& collider) const {
    const engine::Rigidbody* ownBody = thisRigidBody.Get();
    if (!ownBody) return true;
    if (!collider.GetTransform().IsChildOf(ownBody->GetTransform())) return true;
    const engine::Rigidbody* body = collider.AttachedRigidbody();
    return body == nullptr || body != ownBody;
}

void AutoTargetFollowingBase::Reflect(engine::TypeBuilder<AutoTargetFollowingBase>& type) {
    type.Name("AutoTargetFollowingBase")
        .Base<engine::Behaviour>()
        .Field("turnSpeed", &AutoTargetFollowingBase::turnSpeed)
        .Field("detectRadius", &AutoTargetFollowingBase::detectRadius)
        .Field("filter", &AutoTargetFollowingBase::filter);
}

}  // namespace game
