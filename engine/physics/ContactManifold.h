#pragma once

#include "engine/math/Vec2.h"

namespace engine {

// Where two shapes touch. The normal is a unit vector pointing from shape A to shape B; each
// point lies midway between the two surfaces; separation is the signed gap along the normal,
// negative while the shapes overlap (minus the depth needed to push them apart).
struct ContactManifold {
    int pointCount = 0;
    Vec2 points[2];
    Vec2 normal;
    float separation = 0;
};

// The same contact seen from shape B.
constexpr ContactManifold Reversed(ContactManifold manifold) {
    manifold.normal = -manifold.normal;
    return manifold;
}

}  // namespace engine
