#pragma once

#include <cmath>

#include "engine/math/Vec2.h"
#include "engine/physics/WorldBox.h"

namespace engine {

// A placed box with its axes worked out: the cosine and sine of its angle, which every exact test
// of the box needs, so that a step that tests one box against many shapes takes them once.
struct BoxFrame {
    Vec2 center;
    Vec2 axisX;
    Vec2 axisY;
    Vec2 halfExtents;
};

inline BoxFrame FrameOf(const WorldBox& box) {
    const Vec2 axisX{std::cos(box.angleRadians), std::sin(box.angleRadians)};
    return {box.center, axisX, Perpendicular(axisX), box.halfExtents};
}

}  // namespace engine
