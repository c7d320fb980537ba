#include "game/units/AutoTargetFollowingBase.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/UnitVelocityTurning.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

constexpr std::size_t kInitialSearchCapacity = 16;

}  // namespace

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

// A full buffer may have cut the answer short, so it grows and asks again; this
// settles after the first frames.
std::size_t AutoTargetFollowingBase::QueryColliders(engine::Vec2 center) {
    const engine::PhysicsWorld& physics = GetEngine().Physics();
    std::size_t count = physics.OverlapCircle(center, detectRadius, contactFilter, detectedColliders);
    while (count == detectedColliders.size()) {
        detectedColliders.resize(std::max(kInitialSearchCapacity, detectedColliders.size() * 2));
        count = physics.OverlapCircle(center, detectRadius, contactFilter, detectedColliders);
    }
    return count;
}

// Distances go to the colliders' object positions; ties keep the earlier collider.
// The acceptance test only decides among candidates that would be nearer, which
// picks the same target as testing every candidate and spares most of the tests.
engine::Transform* AutoTargetFollowingBase::DetectTarget() {
    const engine::Vec2 position = engine::XY(GetTransform().Position());
    const std::size_t count = QueryColliders(position);
    engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < count; ++i) {
        const engine::Collider& collider = *detectedColliders[i];
        engine::Transform& candidate = collider.GetTransform();
        const float distance = engine::Distance(engine::XY(candidate.Position()), position);
        if (distance < bestDistance && IsTargetOk(collider)) {
            bestDistance = distance;
            best = &candidate;
        }
    }
    return best;
}

// An object never targets its own body.
bool AutoTargetFollowingBase::IsTargetOk(const engine::Collider& collider) const {
    if (!thisRigidBody) return true;
    const engine::Rigidbody* body = collider.AttachedRigidbody();
    return body == nullptr || body != thisRigidBody.Get();
}

void AutoTargetFollowingBase::Reflect(engine::TypeBuilder<AutoTargetFollowingBase>& type) {
    type.Name("AutoTargetFollowingBase")
        .Base<engine::Behaviour>()
        .Field("turnSpeed", &AutoTargetFollowingBase::turnSpeed)
        .Field("detectRadius", &AutoTargetFollowingBase::detectRadius)
        .Field("filter", &AutoTargetFollowingBase::filter);
}

}  // namespace game
