#include "engine/physics/CircleCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Shape CircleCollider::PlacedShape() const {
    const Transform& transform = GetTransform();
    return PlaceCircle(Offset(), radius_, XY(transform.Position()), ZAngle(transform.Rotation()),
                       XY(transform.LossyScale()));
}

void CircleCollider::Reflect(TypeBuilder<CircleCollider>& type) {
    type.Name("CircleCollider").Base<Collider>().Field("radius", &CircleCollider::radius_);
}

}  // namespace engine
