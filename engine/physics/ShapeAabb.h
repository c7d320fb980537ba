#pragma once

#include "engine/math/Vec2.h"
#include "engine/physics/BoxFrame.h"
#include "engine/physics/Shape.h"

namespace engine {

// Axis-aligned bounds; boxes that share only an edge or a corner count as overlapping, like
// touching shapes do.
struct ShapeAabb {
    Vec2 min;
    Vec2 max;
};

// Inline, since every step bounds every circle twice (the broadphase and the lists of the last
// step) and circles are nearly every collider.
constexpr ShapeAabb AabbOf(const WorldCircle& circle) {
    const Vec2 extent{circle.radius, circle.radius};
    return {circle.center - extent, circle.center + extent};
}
ShapeAabb AabbOf(const BoxFrame& box);
inline ShapeAabb AabbOf(const WorldBox& box) { return AabbOf(FrameOf(box)); }
inline ShapeAabb AabbOf(const Shape& shape) {
    if (const WorldCircle* circle = std::get_if<WorldCircle>(&shape)) return AabbOf(*circle);
    return AabbOf(std::get<WorldBox>(shape));
}

constexpr bool Overlaps(const ShapeAabb& a, const ShapeAabb& b) {
    return (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.y <= b.max.y) & (b.min.y <= a.max.y);
}

}  // namespace engine
