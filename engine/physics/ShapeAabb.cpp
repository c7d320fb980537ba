/*
 * Bounds a turned box by projecting its half extents onto the world axes.
 */
#include "engine/physics/ShapeAabb.h"

#include <cmath>

namespace engine {

ShapeAabb AabbOf(const WorldBox& box) {
    const float c = std::fabs(std::cos(box.angleRadians));
    const float s = std::fabs(std::sin(box.angleRadians));
    // Half extents 2 by 1 at a quarter turn become about 1 by 2.
    const Vec2 extent{box.halfExtents.x * c + box.halfExtents.y * s, box.halfExtents.x * s + box.halfExtents.y * c};
    return {box.center - extent, box.center + extent};
}

}  // namespace engine
