#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

Shape BoxCollider::PlacedShape() const {
    const Transform& transform = GetTransform();
    return PlaceBox(Offset(), size_, XY(transform.Position()), ZAngle(transform.Rotation()),
                    XY(transform.LossyScale()));
}

void BoxCollider::Reflect(TypeBuilder<BoxCollider>& type) {
    type.Name("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size_);
}

}  // namespace engine
