#pragma once

#include "engine/math/Vec3.h"

namespace engine {

// An axis-aligned box given by its centre and its half sizes along each axis.
struct Bounds {
    Vec3 center;
    Vec3 extents;

    constexpr Vec3 Min() const { return center - extents; }
    constexpr Vec3 Max() const { return center + extents; }
    constexpr Vec3 Size() const { return extents * 2.0f; }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace engine
