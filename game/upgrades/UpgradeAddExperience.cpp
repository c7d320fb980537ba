/*
 * Works out an experience gain from the ship's current level and hands it to the ship's stats as
 * whole points.
 */
#include "game/upgrades/UpgradeAddExperience.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeAddExperience::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    PlayerStats& stats = airplane.PlayerStats();
    // Read before the gain is added, so the share is measured against the level the ship has at
    // that moment.
    const float threshold = static_cast<float>(RunSettingsOrDefaults().ExperienceForLevelUp(stats.Level()));
    // The sum is truncated once, not each part: 5 fixed plus 0.25 of a threshold of 50 is 17.5,
    // which gives 17.
    const auto amount = static_cast<int>(static_cast<float>(fixedExperienceToAdd) + nextLevelPercentageToAdd * threshold);
    stats.AddExperience(amount);
}

bool UpgradeAddExperience::IsApplicable(const PlayerAirplane& /*airplane*/, const GameWorld& /*world*/) const {
    return true;
}

void UpgradeAddExperience::Reflect(engine::TypeBuilder<UpgradeAddExperience>& type) {
    type.Name("UpgradeAddExperience")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeAddExperience")
        .Field("fixedExperienceToAdd", &UpgradeAddExperience::fixedExperienceToAdd)
        .Field("nextLevelPercentageToAdd", &UpgradeAddExperience::nextLevelPercentageToAdd);
}

}  // namespace game
