/*
 * Turns a box's size, offset and transform into a world-space shape, redoing the work only when
 * one of those inputs has changed since the last call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/math/BitCast.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Shape BoxCollider::PlacedShape() const {
    const Transform& transform = GetTransform();
    const Vec2 offset = Offset();
    const Vec2 position = XY(transform.Position());
    const Quat rotation = transform.Rotation();
    const Vec2 scale = XY(transform.LossyScale());
    // Compared as bits, not floats: a NaN input still matches itself, while 0 and -0 count as
    // different.
    const PlacementInputs inputs = BitCast<PlacementInputs>(
        std::array<float, 12>{offset.x, offset.y, size_.x, size_.y, position.x, position.y, rotation.x, rotation.y,
                              rotation.z, rotation.w, scale.x, scale.y});
    // Without placed_, a first call whose inputs are all zero bits would match the initial
    // placedFrom_ and return a box never computed.
    if (!placed_ || inputs != placedFrom_) {
        const float angle = ZAngle(rotation);
        placedBox_ = CentreIsPosition(offset, position, rotation, scale) ? PlaceBoxAt(position, size_, angle, scale)
                                                                         : PlaceBox(offset, size_, position, angle, scale);
        placedFrom_ = inputs;
        placed_ = true;
    }
    return placedBox_;
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Name("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size_);
}

}  // namespace engine
