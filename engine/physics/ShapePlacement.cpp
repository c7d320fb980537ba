/*
 * Builds world circles and boxes around a centre from PlacedCenter; PlaceBox adds only that
 * centre, so a caller that already has it can use PlaceBoxAt directly.
 */
#include "engine/physics/ShapePlacement.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathConstants.h"

namespace engine {
namespace {

Vec2 PlacedCenter(Vec2 offset, Vec2 position, float angleDeg, Vec2 scale) {
    return position + Rotated({offset.x * scale.x, offset.y * scale.y}, angleDeg);
}

}  // namespace

WorldCircle PlaceCircle(Vec2 offset, float radius, Vec2 position, float angleDeg, Vec2 scale) {
    return {PlacedCenter(offset, position, angleDeg, scale), PlacedRadius(radius, scale)};
}

WorldBox PlaceBox(Vec2 offset, Vec2 size, Vec2 position, float angleDeg, Vec2 scale) {
    return PlaceBoxAt(PlacedCenter(offset, position, angleDeg, scale), size, angleDeg, scale);
}

WorldBox PlaceBoxAt(Vec2 centre, Vec2 size, float angleDeg, Vec2 scale) {
    // The absolute value keeps the extents non-negative under a mirroring scale: size 4 at scale
    // -1.5 gives a half extent of 3.
    const Vec2 halfExtents{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
    return {centre, halfExtents, angleDeg * kDegToRad};
}

}  // namespace engine
