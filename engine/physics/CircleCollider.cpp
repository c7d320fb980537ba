/*
 * Places a circle in the world from its transform, afresh at every call, and registers its radius
 * for reflection.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Shape CircleCollider::PlacedShape() const {
    const Transform& transform = GetTransform();
    const Vec2 position = XY(transform.Position());
    const Quat rotation = transform.Rotation();
    const Vec2 scale = XY(transform.LossyScale());
    // A circle looks the same at any angle, so the heading matters only for turning the offset and
    // is not worked out here.
    if (CentreIsPosition(Offset(), position, rotation, scale))
        return WorldCircle{position, PlacedRadius(radius_, scale)};
    return PlaceCircle(Offset(), radius_, position, ZAngle(rotation), scale);
}

void CircleCollider::Reflect(TypeBuilder<CircleCollider>& type) {
    type.Name("CircleCollider").Base<Collider>().Field("radius", &CircleCollider::radius_);
}

}  // namespace engine
