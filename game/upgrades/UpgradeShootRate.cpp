/*
 * Changes three separate fire rate values of the ship. Apply bounds just the multiplier; the level
 * is checked beforehand, in IsApplicable.
 */
#include "game/upgrades/UpgradeShootRate.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

#include <algorithm>

namespace game {

void UpgradeShootRate::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.ShootRateLevel += shootRateLevelToAdd;
    airplane.ExtraShootRate += extraShootRateToAdd;
    // Matters for negative amounts: 0.3 with -0.5 added would be -0.2 and is held at the default
    // floor of 0.1.
    airplane.ShootRateMultiplier = std::max(airplane.ShootRateMultiplier + shootRateMultiplierToAdd, minShootRateMultiplier);
}

bool UpgradeShootRate::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // Levels count from 0: with 5 levels and 1 to add, level 3 passes and level 4 does not. The
    // cast keeps the comparison signed.
    return airplane.ShootRateLevel + shootRateLevelToAdd < static_cast<int>(airplane.shootRateLevels.size());
}

void UpgradeShootRate::Reflect(engine::TypeBuilder<UpgradeShootRate>& type) {
    type.Name("UpgradeShootRate")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeShootRate")
        .Field("shootRateLevelToAdd", &UpgradeShootRate::shootRateLevelToAdd)
        .Field("extraShootRateToAdd", &UpgradeShootRate::extraShootRateToAdd)
        .Field("shootRateMultiplierToAdd", &UpgradeShootRate::shootRateMultiplierToAdd)
        .Field("minShootRateMultiplier", &UpgradeShootRate::minShootRateMultiplier);
}

}  // namespace game
