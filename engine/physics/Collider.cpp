#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/core/ComponentCast.h"
#include "engine/physics/Rigidbody.h"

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
