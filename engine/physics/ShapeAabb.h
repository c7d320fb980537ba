#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/Shape.h"

namespace engine {

// Axis-aligned bounds; boxes that share only an edge or a corner count as overlapping, like
// touching shapes do.
struct ShapeAabb {
    Vec2 min;
    Vec2 max;
};

ShapeAabb AabbOf(const WorldCircle& circle);
ShapeAabb AabbOf(const WorldBox& box);
ShapeAabb AabbOf(const Shape& shape);

constexpr bool Overlaps(const ShapeAabb& a, const ShapeAabb& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
}

}  // namespace engine
