#include "engine/physics/Collider.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// Asked for every contact report and every homing candidate, hence the cached cast.
Rigidbody* Collider::AttachedRigidbody() const {
    for (const Transform* node = &GetTransform(); node; node = node->Parent()) {
        for (const auto& component : node->GetGameObject().Components()) {
            if (auto* body = ComponentCast<Rigidbody>::From(*component)) return body;
        }
    }
    return nullptr;
}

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
