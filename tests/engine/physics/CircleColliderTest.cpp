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
    const char* name;
    Vec2 offset;
    Vec3 position;
    float angleDeg;
    Vec3 scale;
};

class CirclePlacement : public test::EngineTest, public testing::WithParamInterface<CircleCase> {};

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
    const WorldCircle full =
        PlaceCircle(c.offset, 0.3f, XY(transform.Position()), ZAngle(transform.Rotation()), XY(transform.LossyScale()));
    const WorldCircle placed = std::get<WorldCircle>(collider.PlacedShape());
    EXPECT_TRUE(SameBits(placed.center.x, full.center.x)) << placed.center.x << " " << full.center.x;
    EXPECT_TRUE(SameBits(placed.center.y, full.center.y)) << placed.center.y << " " << full.center.y;
    EXPECT_TRUE(SameBits(placed.radius, full.radius));
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Cases, CirclePlacement,
                         testing::Values(CircleCase{"OnOrigin", {0, 0}, {1.5f, -2.25f, 0}, 37, {1, 1, 1}},
                                         CircleCase{"NegativeZeroOffset", {-0.0f, 0}, {-3, 4, 0}, 200, {2, -1, 1}},
                                         CircleCase{"ZeroX", {0, 0}, {0, 4, 0}, 135, {1, 1, 1}},
                                         CircleCase{"NegativeZeroY", {0, 0}, {2, -0.0f, 0}, -90, {1, 1, 1}},
                                         CircleCase{"InfiniteScale", {0, 0}, {2, 3, 0}, 30, {kInfinity, 1, 1}},
                                         CircleCase{"WithOffset", {0.5f, -0.25f}, {2, 3, 0}, 63, {1.5f, 1, 1}}),
                         [](const testing::TestParamInfo<CircleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
