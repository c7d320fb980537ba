#include "game/units/AutoTargetFollowingBase.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/UnitVelocityTurning.h"

#include <cmath>
#include <limits>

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

// The candidates are the colliders a circle query would report, taken from the
// physics world's list of the last step rather than searched for each bullet, less
// the runs of it that lie out of the circle's reach; the list is in the order a query
// reports, so ties still keep the earlier collider.
// Distances go to the colliders' object positions. Whether a candidate is on and
// acceptable is asked only of those that would be nearer, which picks the same
// target as asking every one and spares most of the questions. The square root
// is taken only of a squared distance below the best one's: the root never falls
// as the square grows, so no other could be nearer. Both cheap tests are made before
// either is acted on, since which one fails is hard to foretell.
engine::Transform* AutoTargetFollowingBase::DetectTarget() {
    const engine::Vec2 position = engine::XY(GetTransform().Position());
    const engine::WorldCircle circle{position, detectRadius};
    const engine::ShapeAabb circleBounds = engine::AabbOf(circle);
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    float bestSquared = std::numeric_limits<float>::infinity();
    GetEngine().Physics().VisitCollidersOfLastStepNear(
        contactFilter.layerMask, circleBounds, [&](const engine::PlacedCollider& placed) {
            engine::Transform& candidate = *placed.transform;
            const float squared = engine::LengthSquared(engine::XY(candidate.Position()) - position);
            if (!placed.Touches(circle, circleBounds) | (squared >= bestSquared)) return;
            const engine::Collider& collider = *placed.collider;
            const float distance = std::sqrt(squared);
            if (distance < bestDistance && contactFilter.Admits(collider) && IsTargetOk(collider)) {
                bestDistance = distance;
                bestSquared = squared;
                best = &candidate;
            }
        });
    return best;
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
