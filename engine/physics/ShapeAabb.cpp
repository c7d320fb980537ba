/*
 * Bounds a rotated box: along each world axis, both half extents count, weighted by the absolute
 * components of axisX.
 */
#include "engine/physics/ShapeAabb.h"

#include <cmath>

namespace engine {

ShapeAabb AabbOf(const BoxFrame& box) {
    const float c = std::fabs(box.axisX.x);
    const float s = std::fabs(box.axisX.y);
    const Vec2 extent{box.halfExtents.x * c + box.halfExtents.y * s, box.halfExtents.x * s + box.halfExtents.y * c};
    return {box.center - extent, box.center + extent};
}

}  // namespace engine
