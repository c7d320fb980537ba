#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"

namespace engine {

// One placed collider as handed to a collision step. Ids are unique within a step and stable
// across steps: a pair is the same pair as long as both ids keep appearing.
struct ShapeProxy {
    std::uint32_t id = 0;
    std::uint32_t layer = 0;  // 0..31
    Shape shape;
};

}  // namespace engine
