/*
 * Gives the math tests tolerance checks for vectors and rotations. Near and SameRotation return an
 * AssertionResult, so callers wrap them in EXPECT_TRUE and still see both values on failure, while
 * ExpectNear records its own failures and returns nothing.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine::test {

inline constexpr float kTolerance = 1e-5f;

inline testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
    // Measures straight-line distance rather than each coordinate. A NaN distance compares false,
    // so it ends as a failure.
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// Each coordinate within `tolerance`; a failure shows the whole vector.
inline void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual;
}

// Same rotation, whichever of the two equivalent signs each quaternion carries.
inline testing::AssertionResult SameRotation(Quat actual, Quat expected, float toleranceDegrees = 1e-2f) {
    // Angle is in degrees, hence the separate default of 0.01 instead of kTolerance.
    const float angle = Angle(actual, expected);
    if (angle <= toleranceDegrees) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " is " << angle << " degrees away from " << expected;
}

}  // namespace engine::test
