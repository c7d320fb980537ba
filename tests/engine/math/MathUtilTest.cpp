/*
 * Checks the scalar helpers for rounding, interpolation, stepping and angles, and the vector
 * operations built beside them. Most tests feed literal inputs straight to a function and compare
 * with a hand-worked result. Results that must land on a given value are compared with EXPECT_EQ,
 * while those that may carry rounding error go through EXPECT_FLOAT_EQ or Near.
 */
#include "engine/math/MathUtil.h"

#include <gtest/gtest.h>

#include <utility>

#include "tests/engine/math/MathTestUtil.h"

namespace engine {
namespace {

using test::Near;

class RoundToIntCase : public testing::TestWithParam<std::pair<float, int>> {};

TEST_P(RoundToIntCase, RoundsToNearestWithHalvesToEven) { EXPECT_EQ(RoundToInt(GetParam().first), GetParam().second); }

// Ties go to the even neighbour: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2 again. 2.4999998f and
// 2.5000002f are the floats on either side of 2.5, so they must not be treated as ties.
INSTANTIATE_TEST_SUITE_P(Cases, RoundToIntCase,
                         testing::Values(std::pair{0.5f, 0}, std::pair{1.5f, 2}, std::pair{2.5f, 2}, std::pair{4.5f, 4},
                                         std::pair{5.5f, 6}, std::pair{-0.5f, 0}, std::pair{-1.5f, -2},
                                         std::pair{-2.5f, -2}, std::pair{2.4999998f, 2}, std::pair{2.5000002f, 3},
                                         std::pair{-3.7f, -4}, std::pair{7.0f, 7}));

TEST(MathUtil, CeilAndFloorToInt) {
    // Negative values tell these apart from truncation: -1.2 has ceiling -1 and floor -2, while a
    // cast to int gives -1 for both.
    const struct {
        float value;
        int ceil;
        int floor;
    } cases[] = {{1.2f, 2, 1}, {-1.2f, -1, -2}, {3.0f, 3, 3}, {-0.0f, 0, 0}, {0.0001f, 1, 0}, {-2.5f, -2, -3}};
    for (const auto& c : cases) {
        EXPECT_EQ(CeilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.floor) << c.value;
    }
}

TEST(MathUtil, LerpClampsButUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Lerp(2, 6, 0.25f), 3);
    EXPECT_FLOAT_EQ(Lerp(2, 6, -1), 2);
    EXPECT_FLOAT_EQ(Lerp(2, 6, 3), 6);
    // The factor is used as it stands: 2 + 4 * 1.5 = 8, and below, 2 - 4 * 0.5 = 0.
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 6, 1.5f), 8);
    EXPECT_FLOAT_EQ(LerpUnclamped(2, 6, -0.5f), 0);
    // Exact ends matter when the result is compared against the target.
    EXPECT_EQ(Lerp(0.1f, 0.7f, 1), 0.7f);
    EXPECT_EQ(Lerp(Vec2{1, 2}, Vec2{3, 6}, 2), (Vec2{3, 6}));
    EXPECT_EQ(Lerp(Vec3{1, 2, 3}, Vec3{3, 6, 9}, -2), (Vec3{1, 2, 3}));
    EXPECT_TRUE(Near(Lerp(Vec3{0, 0, 0}, Vec3{4, -8, 2}, 0.5f), {2, -4, 1}));
}

TEST(MathUtil, ScalarMoveTowards) {
    EXPECT_FLOAT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_EQ(MoveTowards(10, 10, 0), 10);
    // A negative step moves away from the target, so 5 goes to 3.
    EXPECT_FLOAT_EQ(MoveTowards(5, 10, -2), 3);
}

TEST(MathUtil, VectorMoveTowardsStepsAlongTheLineAndStopsOnTarget) {
    // The distance is 5, so a step of 2 covers two fifths of (3, 4).
    EXPECT_TRUE(Near(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 2), {1.2f, 1.6f}));
    EXPECT_EQ(MoveTowards(Vec2{0, 0}, Vec2{3, 4}, 5), (Vec2{3, 4}));
    EXPECT_TRUE(Near(MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 11}, 4), {1, 1, 5}));
    // Start and target coincide, so there is no direction to normalise.
    EXPECT_EQ(MoveTowards(Vec3{1, 1, 1}, Vec3{1, 1, 1}, 0), (Vec3{1, 1, 1}));
}

TEST(MathUtil, DeltaAngleIsShortestSignedDifference) {
    // Results lie above -180 and up to 180. From 350 to 10 the raw difference is -340, which wraps
    // to 20; both half-turn cases give +180, never -180.
    const struct {
        float current;
        float target;
        float expected;
    } cases[] = {{10, 30, 20},  {30, 10, -20}, {350, 10, 20},  {10, 350, -20},
                 {0, 180, 180}, {180, 0, 180}, {-720, 45, 45}, {0, -540, 180}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(DeltaAngle(c.current, c.target), c.expected) << c.current << " -> " << c.target;
}

TEST(MathUtil, ClampSignApproximately) {
    EXPECT_FLOAT_EQ(Clamp(5.0f, 0.0f, 2.0f), 2);
    EXPECT_EQ(Clamp(-3, 0, 2), 0);
    EXPECT_FLOAT_EQ(Clamp01(-0.5f), 0);
    EXPECT_EQ(Sign(0.0f), 1);
    EXPECT_EQ(Sign(-0.001f), -1);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-6f));
    // The allowed gap grows with the operands: 0.5 passes at 100000, yet 0.0001 next to zero does
    // not.
    EXPECT_TRUE(Approximately(100000.0f, 100000.5f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_FALSE(Approximately(0.0f, 1e-4f));
}

TEST(Vec2, RotatedReflectedAndPerpendicular) {
    EXPECT_TRUE(Near(Rotated(Vec2{1, 0}, 90), {0, 1}));
    EXPECT_EQ(Rotated(Vec2{2, 3}, 180), (Vec2{-2, -3}));
    EXPECT_TRUE(Near(Rotated(Vec2{1, 1}, -45), {1.4142135f, 0}));
    EXPECT_EQ(Perpendicular(Vec2{2, 3}), (Vec2{-3, 2}));
    // A positive cross product means the perpendicular lies counterclockwise of its input.
    EXPECT_GT(Cross(Vec2{1, 0}, Perpendicular(Vec2{1, 0})), 0);
    EXPECT_EQ(Reflect(Vec2{1, -1}, Vec2{0, 1}), (Vec2{1, 1}));
    // A zero vector has no direction and normalises to zero instead of dividing by its length.
    EXPECT_EQ(Normalized(Vec2{}), Vec2{});
    EXPECT_EQ(Normalized(Vec3{}), Vec3{});
    EXPECT_TRUE(Near(Normalized(Vec3{0, 3, 4}), {0, 0.6f, 0.8f}));
}

}  // namespace
}  // namespace engine
