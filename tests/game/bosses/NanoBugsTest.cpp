/*
 * Drives the swarm boss of the "SwarmScene" fixture through its colours, health, movement, guns
 * and end. What the boss reads when it starts, such as the world's numerics, the number of bosses
 * beaten and which elements are active, is set before StartFight. Positions, states and kills come
 * after it. Deaths then feed two results, as they free the guns behind the dead elements and, with
 * the last one, end the fight.
 */
#include "game/bosses/NanoBugs.h"
#include "game/core/RunLookup.h"

#include "game/bosses/BossElement.h"
#include "game/core/GameSettings.h"
#include "game/enemies/AutoBulletShoot.h"
#include "tests/game/bosses/BossFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The fixture's swarm: layers Front (F0, F1, F2), Middle (M0, M1, M2) and Back
// (B0), with guns on F0 (no blockers), M1 (behind F1) and B0 (behind M0 and M2).
// Its box has half width 1.5 around the camera, which stands at the origin.
class NanoBugsTest : public BossFixture {
protected:
    // With the ship silent, no stray hit can change an element's health, free a gun or end the
    // fight early.
    NanoBugsTest() : BossFixture("SwarmScene") { HoldFire(); }

    NanoBugs& Boss() { return BossAs<NanoBugs>(); }
    engine::Transform& BossTransform() { return BossObject().GetTransform(); }
    // The gun sits on the same object as its element, so the element's path finds both.
    AutoBulletShoot& GunOf(std::string_view element) { return *Element(element).GetComponent<AutoBulletShoot>(); }
    // A colour preference of weight 0 for the other colour makes the first layer's colour certain.
    void FirstLayer(EHitType color) {
        (IsBlack(color) ? Numerics().whiteEnemyNumIncrease : Numerics().blackEnemyNumIncrease) = -2;
    }

    // Paths below the boss, front layer first, covering each element of the fixture. The tests
    // that kill them all depend on the list being complete, since one left out would keep the
    // fight going.
    static inline const std::vector<std::string> kElements{"Front/F0",  "Front/F1",  "Front/F2", "Middle/M0",
                                                           "Middle/M1", "Middle/M2", "Back/B0"};
};

// The colour is made certain before StartFight, which is when the layers take their colours. One
// element per layer is enough to see white, black, white.
TEST_F(NanoBugsTest, LayersAlternateColoursFromTheFirstOne) {
    FirstLayer(EHitType::White);
    StartFight();
    EXPECT_EQ(Element("Front/F2").HitType(), EHitType::White);
    EXPECT_EQ(Element("Middle/M0").HitType(), EHitType::Black);
    EXPECT_EQ(Element("Back/B0").HitType(), EHitType::White);
    EXPECT_EQ(Boss().elementTotalCount, 7);
    EXPECT_FALSE(World().IsMovingRoot());
}

class LastBossTest : public NanoBugsTest, public ::testing::WithParamInterface<int> {};

// With gameRoundToEnd 3, the boss met after two others is the last one.
TEST_P(LastBossTest, MakesEveryElementTougherOnTheLastBossOnly) {
    // After 1 beaten boss this is the second of three and health stays at 4. After 2 it is the
    // third, and every element has 14.
    RunSettings()->gameRoundToEnd = 3;
    for (int i = 0; i < GetParam(); ++i) Stats().OnBossDestroyed();
    StartFight();
    const int expected = GetParam() == 2 ? 14 : 4;
    for (const std::string& element : kElements) EXPECT_EQ(Element(element).health, expected) << element;
}

INSTANTIATE_TEST_SUITE_P(Bosses, LastBossTest, ::testing::Values(1, 2));

TEST_F(NanoBugsTest, OnlyElementsActiveAtTheStartTakePart) {
    // Switched off before the start, F2 is left out of the total. Killing the other six must then
    // end the fight, which would never finish if F2 were still counted.
    Element("Front/F2").GetGameObject().SetActive(false);
    CountBossDestroyed();
    StartFight();
    EXPECT_EQ(Boss().elementTotalCount, 6);
    EXPECT_FALSE(Element("Front/F2").IsAlive());

    for (const std::string& element : kElements) {
        if (element != "Front/F2") Kill(Element(element));
    }
    EXPECT_EQ(bossDestroyedRaised, 1);
}

// One row of the speed test: moveSpeed is the result expected when both colours have the given
// increase, so the colour drawn for the layers does not matter.
struct SpeedCase {
    const char* name;
    float increase;  // for both colours
    float moveSpeed;
};

class SwarmSpeedTest : public NanoBugsTest, public ::testing::WithParamInterface<SpeedCase> {};

// At move speed 1 a frame of 0.02 seconds covers 0.04 units on the way in and 0.02 in the sweep.
// At move speed 2 both double.
TEST_P(SwarmSpeedTest, EntersAtTwiceAndSweepsAtItsMoveSpeed) {
    Numerics().blackEnemySpeedIncrease = GetParam().increase;
    Numerics().whiteEnemySpeedIncrease = GetParam().increase;
    constexpr double kFrame = 0.02;
    StartFight(kFrame);
    EXPECT_FLOAT_EQ(Boss().moveSpeed, GetParam().moveSpeed);

    engine::Vec3 before = BossTransform().Position();
    game.engine.Tick(kFrame);
    EXPECT_NEAR(engine::Distance(BossTransform().Position(), before), 2 * GetParam().moveSpeed * kFrame, 1e-4f);

    // The limit is 2000 frames, 40 seconds of game time. If the boss is still on its way then, the
    // assertion below stops the test before it measures the sweep.
    for (int frame = 0; frame < 2000 && Boss().state == NanoBugsBossState::MoveIn; ++frame) game.engine.Tick(kFrame);
    ASSERT_EQ(Boss().state, NanoBugsBossState::LeftRight);
    EXPECT_NEAR(BossTransform().Position().y, 1.5f, 0.1f) << "the entry point, 1.5 above the camera";
    before = BossTransform().Position();
    game.engine.Tick(kFrame);
    // The direction's sign is part of the expected value, so the check holds whichever side the
    // boss heads for first.
    EXPECT_NEAR(BossTransform().Position().x - before.x, Boss().moveDirection.x * GetParam().moveSpeed * kFrame, 1e-4f);
    EXPECT_FLOAT_EQ(BossTransform().Position().y, before.y);
}

INSTANTIATE_TEST_SUITE_P(Bosses, SwarmSpeedTest,
                         ::testing::Values(SpeedCase{"NoIncrease", 0, 1}, SpeedCase{"BothRaisedByOne", 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Placing the boss just past each side, at 1.6 where the half width is 1.5, shows the turn in one
// frame without waiting for a whole sweep.
TEST_F(NanoBugsTest, SweepsBetweenTheSidesOfItsBox) {
    StartFight();
    Boss().state = NanoBugsBossState::LeftRight;
    Boss().moveDirection = {1, 0, 0};
    BossTransform().SetPosition({1.6f, 1.5f, 0});
    game.engine.Tick(GameTestEngine::kFrame);
    EXPECT_EQ(Boss().moveDirection.x, -1);

    BossTransform().SetPosition({-1.6f, 1.5f, 0});
    game.engine.Tick(GameTestEngine::kFrame);
    EXPECT_EQ(Boss().moveDirection.x, 1);
}

// F0 is in the first layer, so making that layer black makes the black shoot level count: 1.5 +
// 0.7 * 2 = 2.9. The other two guns have living blockers and must stay off.
TEST_F(NanoBugsTest, AGunWithoutBlockersFiresFromTheStartAtItsColoursRate) {
    FirstLayer(EHitType::Black);
    Numerics().blackEnemyShootLevel = 2;
    StartFight();
    EXPECT_TRUE(GunOf("Front/F0").IsEnabled());
    EXPECT_FLOAT_EQ(GunOf("Front/F0").shootRate, 1.5f + 0.7f * 2);
    EXPECT_FALSE(GunOf("Middle/M1").IsEnabled());
    EXPECT_FALSE(GunOf("Back/B0").IsEnabled());
}

// B0 waits for both M0 and M2, so the first death changes nothing. M1 stays alive, which shows
// that a gun depends on its own blockers and not on the whole layer in front. The rate follows the
// white level of 1: 1.5 + 0.7 = 2.2.
TEST_F(NanoBugsTest, ABlockedGunStartsWhenTheLastOfItsBlockersDies) {
    FirstLayer(EHitType::White);  // the back layer is white too
    Numerics().whiteEnemyShootLevel = 1;
    StartFight();

    Kill(Element("Middle/M0"));
    EXPECT_FALSE(GunOf("Back/B0").IsEnabled());
    Kill(Element("Middle/M2"));
    EXPECT_TRUE(GunOf("Back/B0").IsEnabled());
    EXPECT_FLOAT_EQ(GunOf("Back/B0").shootRate, 1.5f + 0.7f);
    EXPECT_FALSE(GunOf("Middle/M1").IsEnabled()) << "still behind F1";
}

// The count is checked before each kill, so it must still be 0 with one element left. The checks
// after the loop run without a Tick, because the last death ends the fight within the call.
TEST_F(NanoBugsTest, TheLastElementsDeathEndsTheFightOnce) {
    CountBossDestroyed();
    StartFight();
    for (const std::string& element : kElements) {
        EXPECT_EQ(bossDestroyedRaised, 0) << element;
        Kill(Element(element));
    }
    EXPECT_EQ(bossDestroyedRaised, 1);
    EXPECT_EQ(Stats().DestroyedBosses(), 1);
    EXPECT_FALSE(BossObject().IsActiveSelf());
    EXPECT_TRUE(World().IsMovingRoot());
}

}  // namespace
}  // namespace game::test
