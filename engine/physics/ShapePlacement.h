#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/math/BitCast.h"
#include "engine/math/Quat.h"
#include "engine/physics/WorldBox.h"
#include "engine/physics/WorldCircle.h"

// Turns a collider's local offset and size into a world shape, for an object at `position`,
// turned by `angleDeg` counter-clockwise about z and scaled by `scale`: the offset is scaled, then
// rotated, then moved. A negative scale mirrors the offset; the shape itself stays the same.
namespace engine {

// The radius grows with the larger scale axis, so the circle covers the scaled collider.
inline float PlacedRadius(float radius, Vec2 scale) { return radius * std::max(std::fabs(scale.x), std::fabs(scale.y)); }
WorldCircle PlaceCircle(Vec2 offset, float radius, Vec2 position, float angleDeg, Vec2 scale);
WorldBox PlaceBox(Vec2 offset, Vec2 size, Vec2 position, float angleDeg, Vec2 scale);
// A box whose centre is known already: see CentreIsPosition.
WorldBox PlaceBoxAt(Vec2 centre, Vec2 size, float angleDeg, Vec2 scale);

namespace placement_detail {

// The float's bits without the sign: they order like the magnitude, with infinity above every
// finite value and NaN above infinity.
inline std::uint32_t MagnitudeBits(float value) { return BitCast<std::uint32_t>(value) & 0x7fffffffu; }

constexpr std::uint32_t kInfinityBits = 0x7f800000u;
constexpr std::uint32_t kOrdinaryBits = 0x40000000u;  // 2.0f: unit quaternions have components within 1

// Every circle of every step asks these, so each gives 1 or 0 rather than a truth value, and
// they join with a bitwise and, without a branch between them.
inline unsigned Finite(float value) { return MagnitudeBits(value) < kInfinityBits; }
inline unsigned FiniteNotMinusZero(float value) {
    return Finite(value) & static_cast<unsigned>(BitCast<std::uint32_t>(value) != 0x80000000u);
}
inline unsigned Ordinary(float component) { return MagnitudeBits(component) <= kOrdinaryBits; }
inline unsigned Zero(float value) { return value == 0.0f; }

}  // namespace placement_detail

// The angle only turns the offset, and a zero offset turns into a signed zero, which leaves
// every finite coordinate but -0 as it was (+0 plus either zero is +0). A rotation of ordinary size has a finite
// angle, and a finite scale keeps the scaled offset zero, so then the centre is the
// position itself and turning the offset can be spared.
inline bool CentreIsPosition(Vec2 offset, Vec2 position, Quat rotation, Vec2 scale) {
    using namespace placement_detail;
    return (Zero(offset.x) & Zero(offset.y) & FiniteNotMinusZero(position.x) & FiniteNotMinusZero(position.y) & Finite(scale.x) &
            Finite(scale.y) & Ordinary(rotation.x) & Ordinary(rotation.y) & Ordinary(rotation.z) &
            Ordinary(rotation.w)) != 0u;
}

}  // namespace engine
