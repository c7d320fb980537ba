#include "engine/physics/ShapeAabb.h"

#include <cmath>

namespace engine {

ShapeAabb AabbOf(const WorldCircle& circle) {
    const Vec2 extent{circle.radius, circle.radius};
    return {circle.center - extent, circle.center + extent};
}

ShapeAabb AabbOf(const WorldBox& box) {
    const float c = std::fabs(std::cos(box.angleRadians));
    const float s = std::fabs(std::sin(box.angleRadians));
    const Vec2 extent{box.halfExtents.x * c + box.halfExtents.y * s, box.halfExtents.x * s + box.halfExtents.y * c};
    return {box.center - extent, box.center + extent};
}

ShapeAabb AabbOf(const Shape& shape) {
    return std::visit([](const auto& placed) { return AabbOf(placed); }, shape);
}

}  // namespace engine
