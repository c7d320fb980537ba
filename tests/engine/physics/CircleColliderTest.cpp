/*
 * Checks that a circle collider's placement equals the general PlaceCircle calculation in every
 * bit, including for circles whose zero offset lets them skip the angle. Both tests set up a
 * transform, ask the collider for its shape, and recompute the same circle from the transform's
 * world position, z angle and scale. The parameterised cases cover ordinary transforms and signed
 * zeros, and the edge table covers rotations, positions and scales at or beyond the usual limits.
 */
#include "engine/physics/CircleCollider.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/physics/ShapePlacement.h"
#include "tests/engine/core/EngineTest.h"

namespace engine {
namespace {

struct CircleCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    Vec2 offset;
    Vec3 position;
    float angleDeg;
    Vec3 scale;
};

// EngineTest already brings in testing::Test, so just the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CirclePlacement : public test::EngineTest, public testing::WithParamInterface<CircleCase> {};

// Floating-point == would accept 0.0 for -0.0 and reject a NaN against itself. Comparing bits
// reverses both, which the zero and NaN cases depend on.
bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }

// A circle on its object's origin skips the angle; the result must keep every bit the turned
// offset would have left, the sign of a zero coordinate included.
TEST_P(CirclePlacement, KeepsEveryBitOfTheFullPlacement) {
    const CircleCase& c = GetParam();
    GameObject& object = engine.CreateObject("Circle");
    object.GetTransform().SetLocalPosition(c.position);
    object.GetTransform().SetLocalRotation(RotationZ(c.angleDeg));
    object.GetTransform().SetLocalScale(c.scale);
    auto& collider = object.AddComponent<CircleCollider>();
    collider.SetRadius(0.3f);
    collider.SetOffset(c.offset);
    const Transform& transform = object.GetTransform();
    // The expected circle always goes through the angle, even for a zero offset.
    const WorldCircle full =
        PlaceCircle(c.offset, 0.3f, XY(transform.Position()), ZAngle(transform.Rotation()), XY(transform.LossyScale()));
    const WorldCircle placed = std::get<WorldCircle>(collider.PlacedShape());
    EXPECT_TRUE(SameBits(placed.center.x, full.center.x)) << placed.center.x << " " << full.center.x;
    EXPECT_TRUE(SameBits(placed.center.y, full.center.y)) << placed.center.y << " " << full.center.y;
    EXPECT_TRUE(SameBits(placed.radius, full.radius));
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Signed zeros matter because -0.0f + 0.0f is +0.0f, while -0.0f + -0.0f keeps its sign, so a
// coordinate of zero can change sign when a turned zero offset is added. With infinite scale,
// infinity times zero is NaN, so the position cannot simply be passed through. "WithOffset" is the
// ordinary case with a real offset to turn.
INSTANTIATE_TEST_SUITE_P(Cases, CirclePlacement,
                         testing::Values(CircleCase{"OnOrigin", {0, 0}, {1.5f, -2.25f, 0}, 37, {1, 1, 1}},
                                         CircleCase{"NegativeZeroOffset", {-0.0f, 0}, {-3, 4, 0}, 200, {2, -1, 1}},
                                         CircleCase{"ZeroX", {0, 0}, {0, 4, 0}, 135, {1, 1, 1}},
                                         CircleCase{"NegativeZeroY", {0, 0}, {2, -0.0f, 0}, -90, {1, 1, 1}},
                                         CircleCase{"InfiniteScale", {0, 0}, {2, 3, 0}, 30, {kInfinity, 1, 1}},
                                         CircleCase{"WithOffset", {0.5f, -0.25f}, {2, 3, 0}, 63, {1.5f, 1, 1}}),
                         [](const testing::TestParamInfo<CircleCase>& info) { return info.param.name; });

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The shortcut's guards at their edges: rotations that are not unit quaternions (a NaN or an
// infinite component turns even a zero offset into NaN), the smallest and the largest positions,
// and scales that are not finite.
using CirclePlacementEdges = test::EngineTest;

TEST_F(CirclePlacementEdges, KeepEveryBitOfTheFullPlacement) {
    struct Edge {
        const char* name;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    // The smallest positive subnormal, which would become zero if any step flushed subnormals.
    const float tiny = std::numeric_limits<float>::denorm_min();
    const float largest = std::numeric_limits<float>::max();
    // The rotations are given as raw components, so they need not have unit length. The first two
    // put a component at 2 and beyond it, and the others make a single component NaN or infinite.
    // From "SubnormalPosition" on, the rotation is identity, which leaves the position or the
    // scale as the one unusual input.
    const Edge edges[] = {
        {"RotationAtTwo", {1, 2, 0}, {2.0f, 0, 0, 1}, {1, 1, 1}},
        {"RotationPastTwo", {1, 2, 0}, {0, 0, 2.5f, 1}, {1, 1, 1}},
        {"NaNRotation", {1, 2, 0}, {0, kNaN, 0, 1}, {1, 1, 1}},
        {"InfiniteRotation", {1, 2, 0}, {0, 0, 0, -kInfinity}, {1, 1, 1}},
        {"SubnormalPosition", {tiny, -tiny, 0}, {0, 0, 0, 1}, {1, 1, 1}},
        {"LargestPosition", {largest, -largest, 0}, {0, 0, 0, 1}, {1, 1, 1}},
        {"InfinitePosition", {kInfinity, 1, 0}, {0, 0, 0, 1}, {1, 1, 1}},
        {"NaNPosition", {1, kNaN, 0}, {0, 0, 0, 1}, {1, 1, 1}},
        {"NaNScale", {1, 2, 0}, {0, 0, 0, 1}, {1, kNaN, 1}},
    };
    for (const Edge& edge : edges) {
        SCOPED_TRACE(edge.name);
        // Each edge gets its own object, so no collider carries a placement over from the previous
        // one.
        GameObject& object = engine.CreateObject("Circle");
        object.GetTransform().SetLocalPosition(edge.position);
        object.GetTransform().SetLocalRotation(edge.rotation);
        object.GetTransform().SetLocalScale(edge.scale);
        auto& collider = object.AddComponent<CircleCollider>();
        const Transform& transform = object.GetTransform();
        // No offset or radius was set on this collider: the comparison relies on the default
        // offset being zero and reads the default radius back.
        const WorldCircle full = PlaceCircle({0, 0}, collider.Radius(), XY(transform.Position()),
                                             ZAngle(transform.Rotation()), XY(transform.LossyScale()));
        const WorldCircle placed = std::get<WorldCircle>(collider.PlacedShape());
        EXPECT_TRUE(SameBits(placed.center.x, full.center.x)) << placed.center.x << " " << full.center.x;
        EXPECT_TRUE(SameBits(placed.center.y, full.center.y)) << placed.center.y << " " << full.center.y;
        EXPECT_TRUE(SameBits(placed.radius, full.radius));
    }
}

}  // namespace
}  // namespace engine
