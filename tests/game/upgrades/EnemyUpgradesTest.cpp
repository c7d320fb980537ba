/*
 * Checks how the enemy upgrades change a run's world numerics and when they are on offer. A table
 * drives one test body: a case first sets the numerics, then builds its modifier, and the body
 * asks for applicability, applies the modifier, checks the numbers and asks again. The fixture
 * opens a new run for each test, so cases don't see each other's changes. Two further tests cover
 * the upgrade that adds a template to the run's elite enemy generator.
 */
#include "engine/content/ResourceStore.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "game/upgrades/EnemyAddEliteEnemy.h"
#include "game/upgrades/EnemyUpgradeAmount.h"
#include "game/upgrades/EnemyUpgradeHealth.h"
#include "game/upgrades/EnemyUpgradeShoot.h"
#include "game/upgrades/EnemyUpgradeSpeed.h"
#include "tests/game/upgrades/UpgradesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::test {
namespace {

// Default caps: amount 100, health 100, shoot level 4, speed 3.
struct EnemyCase {
    const char* name;
    std::function<void(GameWorldNumerics&)> setUp;
    std::function<std::shared_ptr<WorldModifierBase>()> modifier;
    // The answer expected after setUp. Apply is called either way, so a false here also tests that
    // Apply leaves such numbers alone.
    bool applicableBefore;
    std::function<void(const GameWorldNumerics&)> expectAfter;
    bool applicableAfter;
};

// Returns a factory, so no modifier is built until the test asks for one. Kind has to be named at
// the call, as it can't be deduced from a lambda; amount runs last and may change the step from
// its default.
template <class Kind>
std::function<std::shared_ptr<WorldModifierBase>()> Make(bool white, bool black, std::function<void(Kind&)> amount) {
    return [=] {
        auto kind = std::make_shared<Kind>();
        kind->upgradeWhite = white;
        kind->upgradeBlack = black;
        amount(*kind);
        return kind;
    };
}

const EnemyCase kEnemyCases[] = {
    {"AmountIsClampedAtTheCap",
     [](GameWorldNumerics& n) {
         // The default step is 2: white would go from 99 to 101 and stops at 100, black goes from
         // 0 to 2. Black still has room, so the upgrade stays on offer.
         n.whiteEnemyNumIncrease = 99;
         n.blackEnemyNumIncrease = 0;
     },
     Make<EnemyUpgradeAmount>(true, true, [](auto&) {}), true,
     [](const GameWorldNumerics& n) {
         EXPECT_EQ(n.whiteEnemyNumIncrease, 100);
         EXPECT_EQ(n.blackEnemyNumIncrease, 2);
     },
     true},
    {"AmountWithBothAtTheCap",
     [](GameWorldNumerics& n) {
         n.whiteEnemyNumIncrease = 100;
         n.blackEnemyNumIncrease = 100;
     },
     Make<EnemyUpgradeAmount>(true, true, [](auto&) {}), false,
     [](const GameWorldNumerics& n) { EXPECT_EQ(n.blackEnemyNumIncrease, 100); }, false},
    {"AmountForWhiteOnlyIgnoresBlack", [](GameWorldNumerics& n) { n.whiteEnemyNumIncrease = 100; },
     Make<EnemyUpgradeAmount>(true, false, [](auto&) {}), false,
     [](const GameWorldNumerics& n) { EXPECT_EQ(n.blackEnemyNumIncrease, 0); }, false},
    {"SpeedReachesTheCapThenStops", [](GameWorldNumerics& n) { n.whiteEnemySpeedIncrease = 2.8f; },
     Make<EnemyUpgradeSpeed>(true, false, [](auto&) {}), true,
     [](const GameWorldNumerics& n) {
         // White goes from 2.8 to the cap of 3. Only white is chosen, so black's room doesn't keep
         // the upgrade on offer.
         EXPECT_FLOAT_EQ(n.whiteEnemySpeedIncrease, 3);
         EXPECT_FLOAT_EQ(n.blackEnemySpeedIncrease, 0);
     },
     false},
    {"ShootAtTheCapForBoth",
     [](GameWorldNumerics& n) {
         n.whiteEnemyShootLevel = 4;
         n.blackEnemyShootLevel = 4;
     },
     Make<EnemyUpgradeShoot>(true, true, [](auto&) {}), false,
     [](const GameWorldNumerics& n) { EXPECT_EQ(n.whiteEnemyShootLevel, 4); }, false},
    {"ShootRaisesBlackOnly", [](GameWorldNumerics&) {},
     Make<EnemyUpgradeShoot>(false, true, [](auto& k) { k.levelsToUpgrade = 3; }), true,
     [](const GameWorldNumerics& n) {
         // Level 3 is one below the cap of 4, so another application would still change something.
         EXPECT_EQ(n.blackEnemyShootLevel, 3);
         EXPECT_EQ(n.whiteEnemyShootLevel, 0);
     },
     true},
    {"NegativeHealthNeverBelowZero",
     [](GameWorldNumerics& n) {
         // The floor of 0 holds white where it is while black drops from 3 to 2. One chosen colour
         // that can still change is enough for the upgrade to apply.
         n.whiteEnemyHealth = 0;
         n.blackEnemyHealth = 3;
     },
     Make<EnemyUpgradeHealth>(true, true, [](auto& k) { k.healthToAdd = -1; }), true,
     [](const GameWorldNumerics& n) {
         EXPECT_EQ(n.whiteEnemyHealth, 0);
         EXPECT_EQ(n.blackEnemyHealth, 2);
     },
     true},
    {"NoColourNeverApplies", [](GameWorldNumerics&) {}, Make<EnemyUpgradeHealth>(false, false, [](auto&) {}), false,
     [](const GameWorldNumerics& n) {
         EXPECT_EQ(n.whiteEnemyHealth, 1);
         EXPECT_EQ(n.blackEnemyHealth, 1);
     },
     false},
};

class EnemyUpgradesTest : public UpgradesFixture, public ::testing::WithParamInterface<EnemyCase> {};

TEST_P(EnemyUpgradesTest, RaisesTheChosenColoursWithinTheCapWhileThatChangesSomething) {
    const EnemyCase& upgrade = GetParam();
    upgrade.setUp(World().WorldNumerics());
    const auto modifier = upgrade.modifier();

    EXPECT_EQ(modifier->IsApplicable(Ship(), World()), upgrade.applicableBefore);
    modifier->Apply(Ship(), World());
    upgrade.expectAfter(World().WorldNumerics());
    EXPECT_EQ(modifier->IsApplicable(Ship(), World()), upgrade.applicableAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EnemyUpgradesTest, ::testing::ValuesIn(kEnemyCases),
                         [](const auto& info) { return info.param.name; });

using EliteEnemyTest = UpgradesFixture;

TEST_F(EliteEnemyTest, AnEliteIsOfferedUntilItsTemplateIsInTheGenerator) {
    EnemyAddEliteEnemy unlock;
    unlock.prefab = engine.Resources().FindTemplate("EliteB");
    EXPECT_TRUE(unlock.IsApplicable(Ship(), World()));

    unlock.Apply(Ship(), World());

    EXPECT_TRUE(World().EliteEnemyGenerator()->IsPrefabAvailable(unlock.prefab));
    EXPECT_FALSE(unlock.IsApplicable(Ship(), World()));
    unlock.prefab = engine.Resources().FindTemplate("EliteA");  // there from the start
    EXPECT_FALSE(unlock.IsApplicable(Ship(), World()));
}

TEST_F(EliteEnemyTest, WithoutATemplateNothingIsAddedOrOffered) {
    EnemyAddEliteEnemy unlock;
    // A copy, not a reference, so that the comparison after Apply would notice an added entry.
    const auto before = World().EliteEnemyGenerator()->availablePrefabs;
    EXPECT_FALSE(unlock.IsApplicable(Ship(), World()));
    unlock.Apply(Ship(), World());
    EXPECT_EQ(World().EliteEnemyGenerator()->availablePrefabs, before);
}

}  // namespace
}  // namespace game::test
