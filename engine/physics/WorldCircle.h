#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// A circle collider after its object's transform has been applied.
struct WorldCircle {
    Vec2 center;
    float radius = 0;
};

}  // namespace engine
