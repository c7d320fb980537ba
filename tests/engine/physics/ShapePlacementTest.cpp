/*
 * Checks how a collider's local offset, size and angle become world-space circles and boxes, and
 * how a placed box yields its axis-aligned bounds. The center cases are a table run through both
 * PlaceCircle and PlaceBox, since the two must agree on where an offset lands.
 */
#include "engine/physics/ShapePlacement.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathTestUtil.h"

#include <cmath>

#include "engine/physics/ShapeAabb.h"

namespace engine {
namespace {

using test::ExpectNear;

constexpr float kTolerance = 1e-5f;

struct PlacementCase {
    const char* name;
    Vec2 offset;
    Vec2 position;
    float angleDeg;
    Vec2 scale;
    // The expected world center; the fields above it are the inputs.
    Vec2 center;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

// The offset is scaled in the object's own axes, then turned, then moved.
TEST_P(Placement, MovesTheOffsetWithTheTransform) {
    const PlacementCase& c = GetParam();
    ExpectNear(PlaceCircle(c.offset, 1, c.position, c.angleDeg, c.scale).center, c.center);
    ExpectNear(PlaceBox(c.offset, {1, 1}, c.position, c.angleDeg, c.scale).center, c.center);
}

// ScaledBeforeTurning pins the order: (1, 1) scales to (2, 3) and a quarter turn makes it (-3, 2),
// whereas turning first would give (-2, 3).
INSTANTIATE_TEST_SUITE_P(Cases, Placement,
                         testing::Values(PlacementCase{"Identity", {1, 2}, {0, 0}, 0, {1, 1}, {1, 2}},
                                         PlacementCase{"Moved", {1, 2}, {10, -3}, 0, {1, 1}, {11, -1}},
                                         PlacementCase{"QuarterTurn", {1, 0}, {5, 5}, 90, {1, 1}, {5, 6}},
                                         PlacementCase{"ScaledBeforeTurning", {1, 1}, {0, 0}, 90, {2, 3}, {-3, 2}},
                                         PlacementCase{"Mirrored", {1, 2}, {0, 0}, 0, {-1, 1}, {-1, 2}}),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(PlaceCircle, ScalesTheRadiusByTheLargerScaleAxis) {
    EXPECT_FLOAT_EQ(PlaceCircle({}, 0.5f, {}, 30, {2, 3}).radius, 1.5f);
    // The scale's magnitude counts, not its sign: 0.5 times 4 is 2.
    EXPECT_FLOAT_EQ(PlaceCircle({}, 0.5f, {}, 0, {-4, 1}).radius, 2.0f);
}

TEST(PlaceBox, HalvesTheScaledSizeAndKeepsTheAngleInRadians) {
    // The size scales to 3 by 2 despite the negative axis, so the half extents are 1.5 and 1.
    const WorldBox box = PlaceBox({}, {2, 4}, {}, 180, {-1.5f, 0.5f});
    ExpectNear(box.halfExtents, {1.5f, 1});
    EXPECT_NEAR(box.angleRadians, std::acos(-1.0f), kTolerance);
}

TEST(ShapeAabb, CoversATurnedBoxCornerToCorner) {
    const ShapeAabb bounds = AabbOf(PlaceBox({}, {2, 2}, {1, 1}, 45, {1, 1}));
    // A box of side 2 has its corners sqrt(2) from the center, and at 45 degrees they point along
    // the axes.
    const float reach = std::sqrt(2.0f);
    ExpectNear(bounds.min, {1 - reach, 1 - reach});
    ExpectNear(bounds.max, {1 + reach, 1 + reach});
}

}  // namespace
}  // namespace engine
