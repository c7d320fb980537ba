#pragma once

#include "engine/physics/Narrowphase.h"
#include "engine/physics/Shape.h"
#include "engine/physics/ShapeAabb.h"

#include <variant>

namespace engine {

class Collider;
class Transform;

// A collider of the last step with the shape and bounds that step placed it with.
struct PlacedCollider {
    Collider* collider = nullptr;
    // The collider's own, kept beside it so that a search that measures to it need not ask.
    Transform* transform = nullptr;
    Shape shape;
    ShapeAabb bounds;

    // The shape test of a circle query, the bounds first. Circles, nearly every collider, are
    // tested without a visit, and both of their tests are made, to spare a branch on the first.
    bool Touches(const WorldCircle& circle, const ShapeAabb& circleBounds) const {
        if (const WorldCircle* placed = std::get_if<WorldCircle>(&shape)) {
            const bool boundsMeet = Overlaps(bounds, circleBounds);
            const bool circlesMeet = Overlaps(circle, *placed);
            return boundsMeet && circlesMeet;
        }
        return Overlaps(bounds, circleBounds) && Overlaps(circle, std::get<WorldBox>(shape));
    }
};

}  // namespace engine
