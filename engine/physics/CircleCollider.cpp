#include "engine/physics/CircleCollider.h"

#include "engine/core/Transform.h"
#include "engine/math/BitCast.h"
#include "engine/physics/ShapePlacement.h"
#include "engine/reflect/TypeRegistry.h"

#include <cstdint>

namespace engine {

namespace {

// The float's bits without the sign: they order like the magnitude, with infinity above every
// finite value and NaN above infinity.
std::uint32_t MagnitudeBits(float value) { return BitCast<std::uint32_t>(value) & 0x7fffffffu; }

constexpr std::uint32_t kInfinityBits = 0x7f800000u;
constexpr std::uint32_t kOrdinaryBits = 0x40000000u;  // 2.0f: unit quaternions have components within 1

// Every circle of every step asks these, so each gives 1 or 0 rather than a truth value, and
// they join with a bitwise and, without a branch between them.
unsigned Finite(float value) { return MagnitudeBits(value) < kInfinityBits; }
// A zero's bits wrap round to the largest, so one comparison leaves out both zeros and the rest.
unsigned NonZeroFinite(float value) { return MagnitudeBits(value) - 1u < kInfinityBits - 1u; }
unsigned Ordinary(float component) { return MagnitudeBits(component) <= kOrdinaryBits; }
unsigned Zero(float value) { return value == 0.0f; }

// The angle only turns the offset, and a zero offset turns into a signed zero, which leaves
// every finite coordinate but a zero as it was. A rotation of ordinary size has a finite
// angle, and a finite scale keeps the scaled offset zero, so then the centre is the
// position itself and the arc tangent of the angle can be spared.
bool CentreIsPosition(Vec2 offset, Vec2 position, Quat rotation, Vec2 scale) {
    return (Zero(offset.x) & Zero(offset.y) & NonZeroFinite(position.x) & NonZeroFinite(position.y) & Finite(scale.x) &
            Finite(scale.y) & Ordinary(rotation.x) & Ordinary(rotation.y) & Ordinary(rotation.z) &
            Ordinary(rotation.w)) != 0u;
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
