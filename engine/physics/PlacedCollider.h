#pragma once

#include "engine/physics/Narrowphase.h"
#include "engine/physics/Shape.h"
#include "engine/physics/ShapeAabb.h"

#include <variant>

namespace engine {

class Collider;

// A collider of the last step with the shape and bounds that step placed it with.
struct PlacedCollider {
    Collider* collider = nullptr;
    Shape shape;
    ShapeAabb bounds;

    // The shape test of a circle query, the bounds first.
    bool Touches(const WorldCircle& circle, const ShapeAabb& circleBounds) const {
        return Overlaps(bounds, circleBounds) && std::visit([&](const auto& placed) { return Overlaps(circle, placed); }, shape);
    }
};

}  // namespace engine
