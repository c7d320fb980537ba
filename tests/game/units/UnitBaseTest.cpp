/*
 * Drives units through simulated frames of 0.02 s and checks where they end up, how long they have
 * lived and whether they still exist. A test builds its unit on its own engine, from speed curves
 * or with a constant velocity, runs some frames and then reads the transform. The distance moved
 * in a frame is the curve value times the unit's own scale, its speed scale and the frame time,
 * and it needs the activation flag to be set. An active unit is first compared with a world
 * rectangle that has no upper edge, and one beyond it is destroyed instead of moved.
 */
#include "engine/math/Quat.h"
#include "game/units/UnitBase.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace game::test {
namespace {

constexpr float kTolerance = 1e-4f;

class UnitBaseTest : public UnitsTest {
public:
    // Sets the curves and the scale directly, where NewMovingUnit goes through SetWorldVelocity.
    // The flag has to be set here because a new UnitBase starts inactive and would stay where it
    // is.
    UnitBase& NewCurveUnit(engine::Vec2 position, engine::AnimationCurve horizontal, engine::AnimationCurve vertical,
                           engine::Vec2 scale) {
        UnitBase& unit = NewObject("Unit", position).AddComponent<UnitBase>();
        unit.HorizonSpeedCurve = std::move(horizontal);
        unit.VerticalSpeedCurve = std::move(vertical);
        unit.UnitMoveSpeedScale = scale;
        unit.bIsActivated = true;
        return unit;
    }
    static engine::Vec3 PositionOf(const UnitBase& unit) { return unit.GetTransform().Position(); }
};

TEST_F(UnitBaseTest, ConstantCurvesMoveByScaleTimesSpeedScale) {
    const auto one = engine::AnimationCurve::Constant(1.0f);
    UnitBase& unit = NewCurveUnit({}, one, one, {0.0f, -2.0f});

    RunFrames(1);
    EXPECT_NEAR(PositionOf(unit).y, -0.04f, kTolerance);
    RunFrames(49);
    EXPECT_NEAR(PositionOf(unit).y, -2.0f, kTolerance);
    EXPECT_FLOAT_EQ(PositionOf(unit).x, 0.0f);

    // The first 50 frames make one second at -2 and end at -2. The next second runs at -2 × 1.5 =
    // -3, so the unit ends at -5; a new speed scale affects later steps and leaves the distance
    // already covered alone.
    unit.SetSpeedScale(1.5f);
    RunFrames(50);
    EXPECT_NEAR(PositionOf(unit).y, -5.0f, kTolerance);
}

TEST_F(UnitBaseTest, FirstStepReadsTheCurvesAtOneStepOfLiveTime) {
    UnitBase& unit =
        NewCurveUnit({}, engine::AnimationCurve::Linear(0, 0, 1, 1), engine::AnimationCurve::Constant(0), {1.0f, 1.0f});
    RunFrames(1);
    // The line from (0, 0) to (1, 1) is 0.02 at time 0.02, so the step is 0.02 × 0.02 = 0.0004.
    // Reading the curve before advancing the live time would give 0. The usual tolerance is a
    // quarter of that step, hence the tighter one.
    EXPECT_NEAR(PositionOf(unit).x, 0.02f * 0.02f, 1e-7f);
    EXPECT_FLOAT_EQ(unit.CurrentLiveTime(), 0.02f);
}

struct RectangleCase {
    const char* name;
    engine::Vec2 position;
    bool destroyed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RectangleCase. Failures then show the case name rather than raw bytes.
void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }

class UnitRectangleTest : public UnitBaseTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(UnitRectangleTest, LeavesOnlyBeyondTheWorldRectangleAndBeforeMoving) {
    const RectangleCase& c = GetParam();
    // The upward velocity reveals the order of check and step. From y = -100.01 one step would
    // reach -99.99, back inside the rectangle, so that case is destroyed only if the check comes
    // first.
    UnitBase& unit = NewMovingUnit(c.position, {0.0f, 1.0f});
    // The handle tests false once the unit is destroyed, whereas the plain reference would dangle.
    // After the tick, use `unit` only in the branch where the handle still holds.
    const engine::Ref<UnitBase> handle(unit);

    engine.Tick(kFrame);

    if (c.destroyed) {
        EXPECT_FALSE(handle);
    } else {
        ASSERT_TRUE(handle);
        EXPECT_TRUE(unit.bIsActivated);
        // At y = 1e6 neighbouring floats lie 0.0625 apart, so adding 0.02 changes nothing. The
        // expected sum rounds in the same way, and the case still passes.
        EXPECT_NEAR(PositionOf(unit).y, c.position.y + 0.02f, kTolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, UnitRectangleTest,
                         ::testing::Values(RectangleCase{"RightEdge", {20.0f, 0.0f}, false},
                                           RectangleCase{"LeftEdge", {-20.0f, 0.0f}, false},
                                           RectangleCase{"BottomEdge", {0.0f, -100.0f}, false},
                                           RectangleCase{"FarAbove", {0.0f, 1.0e6f}, false},
                                           RectangleCase{"BeyondRight", {20.01f, 0.0f}, true},
                                           RectangleCase{"BeyondLeft", {-20.01f, 0.0f}, true},
                                           RectangleCase{"BelowBottom", {0.0f, -100.01f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UnitBaseTest, InactiveUnitIsNeitherMovedNorDestroyed) {
    // This position is outside the rectangle both to the right and below, so an active unit would
    // be gone after one frame. It has to be deactivated before the first frame runs.
    UnitBase& unit = NewMovingUnit({50.0f, -500.0f}, {1.0f, 1.0f});
    unit.Activated(false);
    const engine::Ref<UnitBase> handle(unit);
    RunFrames(5);
    ASSERT_TRUE(handle);
    EXPECT_EQ(PositionOf(unit), (engine::Vec3{50.0f, -500.0f, 0.0f}));
    EXPECT_FLOAT_EQ(unit.CurrentLiveTime(), 0.0f);
}

TEST_F(UnitBaseTest, DeactivatingStopsAndReactivatingResumesTheLiveTime) {
    UnitBase& unit = NewMovingUnit({}, {0.0f, 1.0f});
    RunFrames(2);
    unit.Activated(false);
    EXPECT_FALSE(unit.GetIsActivated());
    RunFrames(3);
    unit.Activated(true);
    RunFrames(1);
    // Two frames before the pause and one after it give 3 × 0.02 = 0.06. The three inactive frames
    // add neither time nor distance.
    EXPECT_FLOAT_EQ(unit.CurrentLiveTime(), 0.06f);
    EXPECT_NEAR(PositionOf(unit).y, 0.06f, kTolerance);
}

TEST_F(UnitBaseTest, PausedWorldHoldsUnitsStill) {
    UnitBase& unit = NewMovingUnit({}, {0.0f, 1.0f});
    engine.GetTime().SetTimeScale(0);
    RunFrames(10);
    EXPECT_EQ(PositionOf(unit), engine::Vec3{});
}

// The step is taken in the parent's frame; the rectangle is tested in world coordinates.
TEST_F(UnitBaseTest, ChildUnitStepsInItsParentsFrame) {
    // The root stands below the bottom edge at -100 but has no UnitBase, so it stays. The child's
    // world y is -200 + 2 × 60 = -80.
    engine::GameObject& root = NewObject("MovingRoot", {0.0f, -200.0f});
    root.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    UnitBase& unit = NewMovingUnit({}, {0.0f, 1.0f});
    unit.GetTransform().SetParent(&root.GetTransform(), false);
    unit.GetTransform().SetLocalPosition({0.0f, 60.0f, 0.0f});  // world y -80: inside

    RunFrames(1);
    // A local step of 0.02 counts double in the world because of the root's scale: -80 + 0.04 =
    // -79.96. A step taken in world space would end at -79.98.
    EXPECT_NEAR(unit.GetTransform().LocalPosition().y, 60.02f, kTolerance);
    EXPECT_NEAR(PositionOf(unit).y, -79.96f, kTolerance);
}

TEST_F(UnitBaseTest, WorldVelocityIsTheVelocityGivenWithoutSpeedScale) {
    UnitBase& unit = NewMovingUnit({}, {3.0f, 4.0f});
    unit.SetSpeedScale(0.5f);
    EXPECT_EQ(unit.WorldVelocity(), (engine::Vec2{3.0f, 4.0f}));

    // One second at half speed covers (1.5, 2), while the reported velocity stays (3, 4). Code
    // that needs the real speed must apply the speed scale itself.
    RunFrames(50);
    EXPECT_NEAR(PositionOf(unit).x, 1.5f, kTolerance);
    EXPECT_NEAR(PositionOf(unit).y, 2.0f, kTolerance);
    EXPECT_EQ(unit.WorldVelocity(), (engine::Vec2{3.0f, 4.0f}));
}

TEST_F(UnitBaseTest, SetWorldVelocityLeavesTheFlagToTheCaller) {
    UnitBase& unit = NewObject("Unit").AddComponent<UnitBase>();
    unit.SetWorldVelocity({0.0f, 5.0f});
    RunFrames(1);
    EXPECT_FALSE(unit.bIsActivated);
    EXPECT_EQ(PositionOf(unit), engine::Vec3{});
}

TEST_F(UnitBaseTest, SetForwardTurnsTheUpAxisOntoTheDirection) {
    UnitBase& unit = NewObject("Unit").AddComponent<UnitBase>();
    unit.SetForward({1.0f, 0.0f});
    EXPECT_NEAR(engine::Angle(unit.GetTransform().Rotation(), engine::RotationZ(-90.0f)), 0.0f, 1e-3f);
    const engine::Vec3 up = unit.GetTransform().Up();
    EXPECT_NEAR(up.x, 1.0f, kTolerance);
    EXPECT_NEAR(up.y, 0.0f, kTolerance);

    // The direction has length 3, yet the up axis keeps length 1, so callers need not normalise
    // what they pass.
    unit.SetForward({0.0f, -3.0f});
    EXPECT_NEAR(unit.GetTransform().Up().y, -1.0f, kTolerance);
    EXPECT_NEAR(unit.GetTransform().Up().z, 0.0f, kTolerance);
}

}  // namespace
}  // namespace game::test
