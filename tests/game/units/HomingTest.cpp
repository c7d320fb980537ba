#include "engine/math/Quat.h"
#include "game/units/AutoTargetFollowingBase.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitVelocityTurning.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace game::test {
namespace {

using engine::test::ExpectNear;

constexpr float kTolerance = 1e-3f;

class HomingTest : public UnitsTest {
public:
    // An unactivated unit at the origin, so that only the turning changes it.
    UnitVelocityTurning& NewTurningUnit(engine::Vec2 velocity) {
        engine::GameObject& object = NewObject("Unit");
        object.AddComponent<UnitBase>().SetWorldVelocity(velocity);
        return object.AddComponent<UnitVelocityTurning>();
    }
    static engine::Vec2 VelocityOf(const engine::Component& component) {
        return component.GetComponent<UnitBase>()->WorldVelocity();
    }
    // A white player bullet at the origin, flying up at 10, homing at 90 degrees per second.
    BulletAutoEnemyFollowing& NewHomingBullet(float detectRadius) {
        engine::GameObject& object = NewObject("Bullet");
        object.SetLayer(Layer("PlayerBullet"));
        object.AddComponent<engine::CircleCollider>().SetRadius(0.1f);
        object.AddComponent<engine::Rigidbody>();
        object.AddComponent<UnitBase>().SetWorldVelocity({0.0f, 10.0f});
        object.AddComponent<UnitVelocityTurning>();
        object.AddComponent<BulletBase>();
        auto& homing = object.AddComponent<BulletAutoEnemyFollowing>();
        homing.turnSpeed = 90.0f;
        homing.detectRadius = detectRadius;
        return homing;
    }
    static UnitVelocityTurning& TurningOf(const engine::Component& component) {
        return *component.GetComponent<UnitVelocityTurning>();
    }
};

TEST_F(HomingTest, TurnsByAtMostTheTurnSpeedKeepingTheSpeed) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.SetTurnSpeed(90.0f);
    turning.SetTarget({1000.0f, 0.0f});

    engine.Tick(0.1);

    ExpectNear(VelocityOf(turning), {1.564f, 9.877f}, kTolerance);
    const engine::Vec3 up = turning.GetTransform().Up();
    ExpectNear(engine::XY(up), {std::sin(9.0f * 3.14159265f / 180.0f), std::cos(9.0f * 3.14159265f / 180.0f)},
               kTolerance);
}

TEST_F(HomingTest, HeadingWithinOneStepLandsOnTheTargetDirection) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.SetTurnSpeed(90.0f);
    const engine::Vec2 direction = engine::Rotated({0.0f, 1.0f}, 5.0f);
    turning.SetTarget(direction * 50.0f);

    engine.Tick(0.1);

    ExpectNear(VelocityOf(turning), direction * 10.0f, kTolerance);
}

TEST_F(HomingTest, TurnsTheShorterWayAndLeavesRotationAloneWhenAsked) {
    UnitVelocityTurning& turning = NewTurningUnit({0.0f, 10.0f});
    turning.setRotation = false;
    turning.SetTurnSpeed(90.0f);
    turning.SetTarget({-1000.0f, -1.0f});

    engine.Tick(0.1);

    ExpectNear(VelocityOf(turning), {-1.564f, 9.877f}, kTolerance);
    EXPECT_EQ(turning.GetTransform().Rotation(), engine::Quat::Identity());
}

TEST_F(HomingTest, StandingUnitStaysStandingAndZeroTurnSpeedFliesStraight) {
    UnitVelocityTurning& standing = NewTurningUnit({});
    standing.SetTurnSpeed(90.0f);
    standing.SetTarget({5.0f, 5.0f});
    UnitVelocityTurning& straight = NewTurningUnit({0.0f, 10.0f});
    straight.SetTarget({5.0f, 0.0f});

    engine.Tick(0.1);

    EXPECT_EQ(VelocityOf(standing), engine::Vec2{});
    EXPECT_EQ(VelocityOf(straight), (engine::Vec2{0.0f, 10.0f}));
}

TEST_F(HomingTest, ChasesTheNearestTakerItCouldDamage) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    NewTaker({1.0f, 0.0f}, EUnitCamp::Monster, EHitType::White);
    NewTaker({0.0f, 2.0f}, EUnitCamp::Player, EHitType::Black);
    NewTaker({-2.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black).unitTag = UnitTag::TakeZeroDamage;
    NewTaker({3.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({4.0f, 0.0f}, EUnitCamp::Monster, EHitType::Neural);

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{3.0f, 0.0f}));
    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 90.0f);
}

TEST_F(HomingTest, NoAcceptableTakerSetsTheTurnSpeedToZero) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    DamageTakerBase& enemy = NewTaker({3.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    engine.Tick(kFrame);
    ASSERT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 90.0f);

    enemy.SetHitType(EHitType::White);
    engine.Tick(kFrame);

    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 0.0f);
    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{3.0f, 0.0f}));
}

TEST_F(HomingTest, ZeroRadiusSearchesNothingAndKeepsTheTurnSpeed) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(0.0f);
    NewTaker({1.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    TurningOf(homing).SetTurnSpeed(30.0f);
    TurningOf(homing).SetTarget({0.0f, 100.0f});

    engine.Tick(kFrame);

    EXPECT_FLOAT_EQ(TurningOf(homing).TurnSpeed(), 30.0f);
    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{0.0f, 100.0f}));
}

TEST_F(HomingTest, TiesGoToTheColliderTheQueryReportsFirst) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(5.0f);
    NewTaker({0.0f, 2.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({2.0f, 0.0f}, EUnitCamp::Monster, EHitType::Black);
    engine.Tick(kFrame);

    std::array<engine::Collider*, 8> found{};
    const std::size_t count =
        engine.Physics().OverlapCircle({}, 5.0f, engine::ContactFilter{1u << Layer("Enemy"), true}, found);
    ASSERT_EQ(count, 2u);
    EXPECT_EQ(TurningOf(homing).Target(), engine::XY(found[0]->GetTransform().Position()));
}

// More candidates than the search buffer starts with: the nearest must still be found.
TEST_F(HomingTest, CrowdedSearchStillFindsTheNearest) {
    BulletAutoEnemyFollowing& homing = NewHomingBullet(20.0f);
    for (int i = 0; i < 40; ++i) {
        NewTaker({static_cast<float>(i % 8) - 3.5f, 2.0f + static_cast<float>(i / 8)}, EUnitCamp::Monster,
                 EHitType::White);
    }
    NewTaker({10.0f, -10.0f}, EUnitCamp::Monster, EHitType::Black);
    NewTaker({0.0f, -9.0f}, EUnitCamp::Monster, EHitType::Black);

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(homing).Target(), (engine::Vec2{0.0f, -9.0f}));
}

// The base finder on a body whose own collider is nearest: it picks the other one.
TEST_F(HomingTest, NeverTargetsItsOwnRigidBody) {
    engine::GameObject& body = NewObject("Body");
    body.AddComponent<engine::Rigidbody>();
    body.AddComponent<engine::CircleCollider>();
    engine::GameObject& part = NewObject("Part", {0.5f, 0.0f});
    part.GetTransform().SetParent(&body.GetTransform());
    part.AddComponent<engine::CircleCollider>();
    body.AddComponent<UnitBase>().SetWorldVelocity({0.0f, 1.0f});
    body.AddComponent<UnitVelocityTurning>();
    auto& finder = body.AddComponent<AutoTargetFollowingBase>();
    finder.turnSpeed = 10.0f;
    finder.detectRadius = 10.0f;
    engine::GameObject& other = NewObject("Other", {4.0f, 0.0f});
    other.AddComponent<engine::CircleCollider>();

    engine.Tick(kFrame);

    EXPECT_EQ(TurningOf(finder).Target(), (engine::Vec2{4.0f, 0.0f}));
    EXPECT_FLOAT_EQ(TurningOf(finder).TurnSpeed(), 10.0f);
}

TEST_F(HomingTest, FilterNamesTheLayersToSearch) {
    ContactFilterSettings settings{.layers = {"Enemy", "Nowhere"}, .useTriggers = false};
    const engine::ContactFilter filter = settings.Resolve(engine.Settings(), engine.GetLog(), "Bullet");
    EXPECT_EQ(filter.layerMask, 1u << Layer("Enemy"));
    EXPECT_FALSE(filter.useTriggers);

    // Resolved when the homing is created, so the report names the object that carries it.
    engine::GameObject& seeker = NewObject("Seeker");
    seeker.SetActive(false);
    seeker.AddComponent<UnitBase>();
    seeker.AddComponent<UnitVelocityTurning>();
    seeker.AddComponent<AutoTargetFollowingBase>().filter = settings;
    seeker.SetActive(true);
    EXPECT_EQ(
        capture->Messages(),
        (std::vector<std::string>{"'Bullet': the contact filter names the unknown layer 'Nowhere'; it is left out.",
                                  "'Seeker': the contact filter names the unknown layer 'Nowhere'; it is left out."}));

    const engine::ContactFilter everything = ContactFilterSettings{}.Resolve(engine.Settings(), engine.GetLog(), "");
    EXPECT_EQ(everything.layerMask, ~std::uint32_t{0});
    EXPECT_TRUE(everything.useTriggers);
}

}  // namespace
}  // namespace game::test
