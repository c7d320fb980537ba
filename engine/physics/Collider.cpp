#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Rigidbody* Collider::AttachedRigidbody() const { return GetGameObject().GetComponentInParent<Rigidbody>(); }

void Collider::OnEnable() { GetEngine().Physics().Register(*this); }

void Collider::OnDisable() { GetEngine().Physics().Unregister(*this); }

void Collider::OnDestroy() { GetEngine().Physics().ReportDestroyed(*this); }

void Collider::Reflect(TypeBuilder<Collider>& type) {
    type.Name("Collider")
        .Base<Behaviour>()
        .Field("isTrigger", &Collider::isTrigger_)
        .Field("offset", &Collider::offset_);
}

}  // namespace engine
