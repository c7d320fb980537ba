#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// An oriented box collider after its object's transform has been applied; the angle turns the
// box counter-clockwise about its center.
struct WorldBox {
    Vec2 center;
    Vec2 halfExtents;
    float angleRadians = 0;
};

}  // namespace engine
