#include "engine/physics/CircleCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

#include <cmath>

namespace engine {

namespace {

bool IsNonZeroFinite(float value) { return value != 0.0f && std::isfinite(value); }

// The angle only turns the offset, and a zero offset turns into a signed zero, which leaves
// every finite coordinate but a zero as it was. A rotation of ordinary size has a finite
// angle, and a finite scale keeps the scaled offset zero, so then the centre is the
// position itself and the arc tangent of the angle can be spared.
bool CentreIsPosition(Vec2 offset, Vec2 position, Quat rotation, Vec2 scale) {
    constexpr float kOrdinary = 2.0f;  // unit quaternions have components within 1
    return offset.x == 0.0f && offset.y == 0.0f && IsNonZeroFinite(position.x) && IsNonZeroFinite(position.y) &&
           std::isfinite(scale.x) && std::isfinite(scale.y) && std::fabs(rotation.x) <= kOrdinary &&
           std::fabs(rotation.y) <= kOrdinary && std::fabs(rotation.z) <= kOrdinary &&
           std::fabs(rotation.w) <= kOrdinary;
}

}  // namespace

Shape CircleCollider::PlacedShape() const {
    const Transform& transform = GetTransform();
    const Vec2 position = XY(transform.Position());
    const Quat rotation = transform.Rotation();
    const Vec2 scale = XY(transform.LossyScale());
    if (CentreIsPosition(Offset(), position, rotation, scale))
        return WorldCircle{position, PlacedRadius(radius_, scale)};
    return PlaceCircle(Offset(), radius_, position, ZAngle(rotation), scale);
}

void CircleCollider::Reflect(TypeBuilder<CircleCollider>& type) {
    type.Name("CircleCollider").Base<Collider>().Field("radius", &CircleCollider::radius_);
}

}  // namespace engine
