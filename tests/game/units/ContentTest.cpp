#include "engine/content/ResourceStore.h"
#include "game/units/AutoTargetFollowingBase.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitVelocityTurning.h"
#include "tests/game/units/UnitsTest.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// Templates written as content: a solid homing bullet that a weapon fires and a
// drifting black enemy off to its right, with its touch trigger on its own layer.
class UnitsContentTest : public UnitsTest {};

TEST_F(UnitsContentTest, TemplateDrifterFollowsItsCurves) {
    const auto* prototype = engine.Resources().FindTemplate<UnitBase>("Drifter");
    ASSERT_NE(prototype, nullptr);
    UnitBase& drifter = engine.Instantiate(*prototype, {0.0f, 0.0f, 0.0f}, engine::Quat::Identity());
    EXPECT_TRUE(drifter.bIsActivated);

    RunFrames(1);

    const engine::Vec3 position = drifter.GetTransform().Position();
    EXPECT_NEAR(position.x, 0.02f * 0.02f, 1e-6f);
    EXPECT_NEAR(position.y, -0.01f, 1e-6f);
}

// The weapon's part of firing: write the stats, give the velocity, activate.
TEST_F(UnitsContentTest, FiredHomingBulletTurnsTowardAndHitsTheEnemy) {
    const auto* bulletPrototype = engine.Resources().FindTemplate<BulletBase>("HomingBullet");
    const auto* enemyPrototype = engine.Resources().FindTemplate<DamageTakerBase>("Drifter");
    ASSERT_NE(bulletPrototype, nullptr);
    ASSERT_NE(enemyPrototype, nullptr);
    DamageTakerBase& enemy = engine.Instantiate(*enemyPrototype, {3.0f, 3.0f, 0.0f}, engine::Quat::Identity());
    enemy.GetComponent<UnitBase>()->Activated(false);
    BulletBase& bullet = engine.Instantiate(*bulletPrototype, {0.0f, 0.0f, 0.0f}, engine::Quat::Identity());
    bullet.SetBulletStats({.damage = 2, .sameColorBehaviour = BulletModeSameColor::Destroy, .autoTurnSpeed = 360.0f});
    auto& unit = *bullet.GetComponent<UnitBase>();
    unit.SetWorldVelocity({0.0f, 8.0f});
    unit.bIsActivated = true;
    const engine::Ref<BulletBase> handle(bullet);

    RunFrames(2);  // finding and turning may come in either order within a frame
    EXPECT_FLOAT_EQ(bullet.GetComponent<UnitVelocityTurning>()->TurnSpeed(), 360.0f);
    EXPECT_EQ(bullet.GetComponent<UnitVelocityTurning>()->Target(), (engine::Vec2{3.0f, 3.0f}));
    EXPECT_GT(unit.WorldVelocity().x, 0.0f);

    RunFrames(60);
    EXPECT_FALSE(handle);
    EXPECT_EQ(enemy.Health(), 3);
    EXPECT_TRUE(capture->Messages().empty()) << "the solid bullet hits the enemy's solid circle, not its touch trigger";
}

}  // namespace
}  // namespace game::test
