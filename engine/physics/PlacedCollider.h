#pragma once

#include "engine/physics/Shape.h"
#include "engine/physics/ShapeAabb.h"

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
};

}  // namespace engine
