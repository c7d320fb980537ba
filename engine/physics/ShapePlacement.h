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
// finite value and NaN above infinity, so that the largest of several is one integer maximum.
inline std::uint32_t MagnitudeBits(float value) { return BitCast<std::uint32_t>(value) & 0x7fffffffu; }
inline std::uint32_t LargerMagnitude(float a, float b) { return std::max(MagnitudeBits(a), MagnitudeBits(b)); }

constexpr std::uint32_t kInfinityBits = 0x7f800000u;
constexpr std::uint32_t kOrdinaryBits = 0x40000000u;  // 2.0f: unit quaternions have components within 1
constexpr std::uint32_t kMinusZeroBits = 0x80000000u;

}  // namespace placement_detail

// The angle only turns the offset, and a zero offset turns into a signed zero, which leaves
// every finite coordinate but -0 as it was (+0 plus either zero is +0). A rotation of ordinary
// size has a finite angle, and a finite scale keeps the scaled offset zero, so then the centre
// is the position itself and turning the offset can be spared. Every collider of every step
// asks this, so each test gives 1 or 0 and they join with a bitwise and, without a branch.
inline bool CentreIsPosition(Vec2 offset, Vec2 position, Quat rotation, Vec2 scale) {
    using namespace placement_detail;
    const std::uint32_t rotationMagnitude =
        std::max(LargerMagnitude(rotation.x, rotation.y), LargerMagnitude(rotation.z, rotation.w));
    const unsigned zeroOffset = (MagnitudeBits(offset.x) | MagnitudeBits(offset.y)) == 0u;
    const unsigned ordinaryRotation = rotationMagnitude <= kOrdinaryBits;
    const unsigned finiteScale = LargerMagnitude(scale.x, scale.y) < kInfinityBits;
    const unsigned finitePosition = LargerMagnitude(position.x, position.y) < kInfinityBits;
    const unsigned noMinusZero = static_cast<unsigned>(BitCast<std::uint32_t>(position.x) != kMinusZeroBits) &
                                 static_cast<unsigned>(BitCast<std::uint32_t>(position.y) != kMinusZeroBits);
    return (zeroOffset & ordinaryRotation & finiteScale & finitePosition & noMinusZero) != 0u;
}

}  // namespace engine
