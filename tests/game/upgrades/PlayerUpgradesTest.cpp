/*
 * Checks the upgrades a player can pick: experience, health, fire rate, damage, spread, auto-turn,
 * bullet mode and the boosts for switching weapons. Each row of the table prepares the ship,
 * builds a modifier, and states whether it is offered before and after use and what the ship looks
 * like afterwards. A single parameterised test runs the rows against the fixture's ship. Upgrades
 * differ in how they treat a limit: some clamp the value, others merely stop being offered once it
 * is reached and can overshoot it on the last use. The rows record which is which.
 */
#include "game/upgrades/UpgradeAddExperience.h"
#include "game/upgrades/UpgradeAutoSwitchColor.h"
#include "game/upgrades/UpgradeBulletAutoTurnLevel.h"
#include "game/upgrades/UpgradeBulletSpread.h"
#include "game/upgrades/UpgradeBulletSpreadBack.h"
#include "game/upgrades/UpgradeChangeBulletMode.h"
#include "game/upgrades/UpgradeDamage.h"
#include "game/upgrades/UpgradeHealth.h"
#include "game/upgrades/UpgradeHealthRecover.h"
#include "game/upgrades/UpgradeShootRate.h"
#include "game/upgrades/UpgradeSwitchWeaponDamageBoost.h"
#include "game/upgrades/UpgradeSwitchWeaponShootBoost.h"
#include "tests/game/upgrades/UpgradesFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace game::test {
namespace {

// The fixture's ship: fire-rate levels [2, 3, 4, 5], auto-turn levels [0, 60, 120,
// 180], three front and two rear patterns, health 4 of 4, thresholds of 10.
struct PlayerCase {
    const char* name;
    std::function<void(PlayerAirplane&)> setUp;
    // Builds the modifier when the test runs, so a case can't be affected by a modifier that
    // another one has used.
    std::function<std::shared_ptr<WorldModifierBase>()> modifier;
    bool applicableBefore;
    std::function<void(PlayerAirplane&)> expectAfter;
    bool applicableAfter;
};

// With no callback the modifier keeps its default settings, and the row then pins those defaults
// as well. The null check matters because calling an empty std::function throws.
template <class Kind>
std::function<std::shared_ptr<WorldModifierBase>()> Make(std::function<void(Kind&)> configure = nullptr) {
    return [configure] {
        auto kind = std::make_shared<Kind>();
        if (configure) configure(*kind);
        return kind;
    };
}

// Writes both fields directly, so a row can start from any pair without passing through the limits
// that upgrades apply.
void SetHealth(PlayerAirplane& ship, int health, int maxHealth) {
    ship.Health = health;
    ship.MaxHealth = maxHealth;
}

void Nothing(PlayerAirplane&) {}

const PlayerCase kPlayerCases[] = {
    {"ExperienceFixedPlusShareOfThreshold", Nothing,
     Make<UpgradeAddExperience>([](auto& k) {
         // With the threshold of 10 this gives 2 + 0.5 × 10 = 7. In the next row 0.35 × 10 = 3.5
         // gives 3, because the fraction is dropped.
         k.fixedExperienceToAdd = 2;
         k.nextLevelPercentageToAdd = 0.5f;
     }),
     true, [](PlayerAirplane& s) { EXPECT_EQ(s.PlayerStats().ExperienceThisLevel(), 7); }, true},
    {"ExperienceIsTruncated", Nothing,
     Make<UpgradeAddExperience>([](auto& k) { k.nextLevelPercentageToAdd = 0.35f; }), true,
     [](PlayerAirplane& s) { EXPECT_EQ(s.PlayerStats().ExperienceThisLevel(), 3); }, true},
    {"ExperienceMayGainALevel", Nothing, Make<UpgradeAddExperience>([](auto& k) { k.fixedExperienceToAdd = 12; }),
     true,
     [](PlayerAirplane& s) {
         // Of the 12 points, 10 pay for the level and the other 2 count towards the next one.
         EXPECT_EQ(s.PlayerStats().Level(), 1);
         EXPECT_EQ(s.PlayerStats().ExperienceThisLevel(), 2);
     },
     true},
    {"AutoSwitchColorOnlyOnce", Nothing, Make<UpgradeAutoSwitchColor>(), true,
     [](PlayerAirplane& s) { EXPECT_TRUE(s.AutoSwitchColor); }, false},
    {"AutoTurnIsCappedAtTheLastLevel", Nothing, Make<UpgradeBulletAutoTurnLevel>([](auto& k) { k.levelToAdd = 5; }),
     true,
     [](PlayerAirplane& s) {
         // 0 + 5 is held at 3, the index of the last of four levels, and both weapons receive that
         // level's speed of 180. In the row after this the ship is at level 2 and the upgrade adds
         // 0: it is still offered, because the check looks one level ahead and ignores the amount.
         EXPECT_EQ(s.AutoTurnLevel(), 3);
         EXPECT_FLOAT_EQ(s.BulletSpawner()->BulletAutoTurnSpeed(), 180);
         EXPECT_FLOAT_EQ(s.BackBulletSpawner()->BulletAutoTurnSpeed(), 180);
     },
     false},
    {"AutoTurnLooksOneLevelAhead", [](PlayerAirplane& s) { s.SetAutoTurnLevel(2); },
     Make<UpgradeBulletAutoTurnLevel>([](auto& k) { k.levelToAdd = 0; }), true,
     [](PlayerAirplane& s) { EXPECT_EQ(s.AutoTurnLevel(), 2); }, true},
    {"AutoTurnWithTwoLevels", [](PlayerAirplane& s) { s.autoTurnLevels = {0, 90}; },
     Make<UpgradeBulletAutoTurnLevel>([](auto& k) { k.levelToAdd = 3; }), true,
     [](PlayerAirplane& s) { EXPECT_EQ(s.AutoTurnLevel(), 1); }, false},
    {"SpreadOfferedAtTheSecondOfThreePatterns", [](PlayerAirplane& s) { s.BulletSpawner()->SetSpawnModeLevel(1); },
     Make<UpgradeBulletSpread>(), true, [](PlayerAirplane& s) { EXPECT_EQ(s.BulletSpawner()->SpawnModeLevel(), 2); },
     false},
    {"SpreadIsNotCapped", Nothing, Make<UpgradeBulletSpread>([](auto& k) { k.spreadLevelToAdd = 4; }), true,
     [](PlayerAirplane& s) {
         // The level is stored as 4 although the last of three patterns has index 2. The limit
         // sits in the offer alone: at 2 or above the upgrade isn't offered again.
         EXPECT_EQ(s.BulletSpawner()->SpawnModeLevel(), 4);
         EXPECT_EQ(s.BackBulletSpawner()->SpawnModeLevel(), 0);
     },
     false},
    {"SpreadBackMovesOnlyTheRearWeapon", Nothing, Make<UpgradeBulletSpreadBack>(), true,
     [](PlayerAirplane& s) {
         // The rear weapon has two patterns, so a single step reaches its last one and ends the
         // offer. The front weapon keeps its own level.
         EXPECT_EQ(s.BackBulletSpawner()->SpawnModeLevel(), 1);
         EXPECT_EQ(s.BulletSpawner()->SpawnModeLevel(), 0);
     },
     false},
    {"BulletModeSwitchesBothWeapons", Nothing,
     Make<UpgradeChangeBulletMode>([](auto& k) { k.bulletMode = BulletModeSameColor::Bounce; }), true,
     [](PlayerAirplane& s) {
         // Both weapons must change together. Once they have the mode the upgrade has no effect
         // left, which is also why the next row, whose mode is already in place, isn't offered.
         EXPECT_EQ(s.BulletSpawner()->spawnedBulletMode, BulletModeSameColor::Bounce);
         EXPECT_EQ(s.BackBulletSpawner()->spawnedBulletMode, BulletModeSameColor::Bounce);
     },
     false},
    {"BulletModeAlreadyInPlace", Nothing, Make<UpgradeChangeBulletMode>(), false,
     [](PlayerAirplane& s) { EXPECT_EQ(s.BackBulletSpawner()->spawnedBulletMode, BulletModeSameColor::Destroy); },
     false},
    {"DamageOfOneColourOnBothWeapons", Nothing,
     Make<UpgradeDamage>([](auto& k) {
         // White damage goes from 1 to 3 on both weapons and black stays at 1. The upgrade is
         // still offered afterwards.
         k.damageToAdd = 2;
         k.damageTypeToAdd = EHitType::White;
     }),
     true,
     [](PlayerAirplane& s) {
         EXPECT_EQ(s.BulletSpawner()->WhiteBulletDamage(), 3);
         EXPECT_EQ(s.BackBulletSpawner()->WhiteBulletDamage(), 3);
         EXPECT_EQ(s.BulletSpawner()->BlackBulletDamage(), 1);
     },
     true},
    {"HealthRaisesMaximumThenHealth", [](PlayerAirplane& s) { SetHealth(s, 2, 4); }, Make<UpgradeHealth>(), true,
     [](PlayerAirplane& s) {
         // The maximum goes from 4 to 5 and health from 2 to 3; the upgrade doesn't fill health up
         // to the new maximum.
         EXPECT_EQ(s.Health, 3);
         EXPECT_EQ(s.MaxHealth, 5);
     },
     true},
    {"HealthNeverAboveTheMaximum", [](PlayerAirplane& s) { SetHealth(s, 4, 4); },
     Make<UpgradeHealth>([](auto& k) { k.healthToAdd = 3; }), true,
     [](PlayerAirplane& s) {
         // 4 + 3 = 7 is held at 5, the new maximum. The maximum has to be raised first, since
         // limiting health to the old one would leave it at 4. The next row goes from 9 to 11,
         // past the cap of 10, which ends the offer but doesn't clamp the value.
         EXPECT_EQ(s.Health, 5);
         EXPECT_EQ(s.MaxHealth, 5);
     },
     true},
    {"HealthJustBelowTheCapOvershootsIt", [](PlayerAirplane& s) { SetHealth(s, 9, 9); },
     Make<UpgradeHealth>([](auto& k) { k.maxHealthToAdd = 2; }), true,
     [](PlayerAirplane& s) { EXPECT_EQ(s.MaxHealth, 11); }, false},
    {"HealthRecoverRoundsTheShareUp", [](PlayerAirplane& s) { SetHealth(s, 2, 5); }, Make<UpgradeHealthRecover>(),
     true, [](PlayerAirplane& s) { EXPECT_EQ(s.Health, 5); }, true},
    {"HealthRecoverMayPassTheMaximum", [](PlayerAirplane& s) { SetHealth(s, 4, 5); },
     Make<UpgradeHealthRecover>([](auto& k) { k.healthToRecover = 2; }), true,
     [](PlayerAirplane& s) {
         // Starting from 4 of 5, the maximum rises along with health and both end at 7. A full bar
         // is the result, not health above its maximum.
         EXPECT_EQ(s.Health, 7);
         EXPECT_EQ(s.MaxHealth, 7);
     },
     true},
    {"ShootRateOfferedBelowTheLastLevel", [](PlayerAirplane& s) { s.ShootRateLevel = 2; }, Make<UpgradeShootRate>(),
     true,
     [](PlayerAirplane& s) {
         // Level 3 is the last of the four rates, 5 shots, so the offer ends here.
         EXPECT_EQ(s.ShootRateLevel, 3);
         EXPECT_FLOAT_EQ(s.ShootRate(), 5);
     },
     false},
    {"ShootRateMultiplierNeverBelowTheMinimum", Nothing,
     Make<UpgradeShootRate>([](auto& k) {
         // Adding no level leaves the ship at level 0 and the upgrade on offer. The multiplier
         // would fall by 2 and is held at 0.1, so the fire rate can't become zero or negative
         // through it.
         k.shootRateLevelToAdd = 0;
         k.extraShootRateToAdd = 1.5f;
         k.shootRateMultiplierToAdd = -2;
     }),
     true,
     [](PlayerAirplane& s) {
         EXPECT_FLOAT_EQ(s.ShootRateMultiplier, 0.1f);
         EXPECT_FLOAT_EQ(s.ExtraShootRate, 1.5f);
         EXPECT_EQ(s.ShootRateLevel, 0);
     },
     true},
    {"ShootRateChecksTheLevelsItAdds", Nothing, Make<UpgradeShootRate>([](auto& k) { k.shootRateLevelToAdd = 4; }),
     false, [](PlayerAirplane& s) { EXPECT_EQ(s.ShootRateLevel, 4); }, false},
    {"ShootBoostUpToTheCap", Nothing, Make<UpgradeSwitchWeaponShootBoost>(), true,
     [](PlayerAirplane& s) { EXPECT_FLOAT_EQ(s.SwitchWeaponShootSpeedFactor, 2); }, false},
    {"ShootBoostJustBelowTheCapOvershootsIt", [](PlayerAirplane& s) { s.SwitchWeaponShootSpeedFactor = 1.5f; },
     Make<UpgradeSwitchWeaponShootBoost>(), true,
     [](PlayerAirplane& s) { EXPECT_FLOAT_EQ(s.SwitchWeaponShootSpeedFactor, 2.5f); }, false},
    {"DamageBoostTakenTwiceReachesTheCap", [](PlayerAirplane& s) { s.SwitchWeaponExtraDamage = 1; },
     Make<UpgradeSwitchWeaponDamageBoost>(), true,
     [](PlayerAirplane& s) { EXPECT_EQ(s.SwitchWeaponExtraDamage, 2); }, false},
};

class PlayerUpgradesTest : public UpgradesFixture, public ::testing::WithParamInterface<PlayerCase> {};

// Boosts show the overshoot clearly. A shoot factor that steps by 1 from 1 lands on the cap of 2,
// but from 1.5 it is still offered and ends at 2.5.
TEST_P(PlayerUpgradesTest, AppliesItsChangeAndIsOfferedOnlyWhileItStillChangesSomething) {
    const PlayerCase& upgrade = GetParam();
    upgrade.setUp(Ship());
    const auto modifier = upgrade.modifier();

    EXPECT_EQ(modifier->IsApplicable(Ship(), World()), upgrade.applicableBefore);
    EXPECT_EQ(modifier->CanSelect(), upgrade.applicableBefore);
    // Apply runs whatever the check said. Adding four fire-rate levels from 0 isn't offered, since
    // 4 lies beyond the last level 3, yet applying it does set the level to 4. Callers that want
    // the limit respected must ask first.
    modifier->Apply(Ship(), World());
    upgrade.expectAfter(Ship());
    EXPECT_EQ(modifier->IsApplicable(Ship(), World()), upgrade.applicableAfter);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PlayerUpgradesTest, ::testing::ValuesIn(kPlayerCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::test
