/*
 * Ties a collider's life to its physics world: enabling registers it, disabling unregisters it,
 * and destruction is reported separately.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Searched anew at every call, so nothing here needs updating when the hierarchy changes.
Rigidbody* Collider::AttachedRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { PhysicsWorldOf(GetCore()).Register(*this); }

void Collider::OnDisable() { PhysicsWorldOf(GetCore()).Unregister(*this); }

void Collider::OnDestroy() { PhysicsWorldOf(GetCore()).ReportDestroyed(*this); }

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Name("Collider")
        .Base<Behaviour>()
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("offset", &Collider::offset_);
}

}  // namespace engine
