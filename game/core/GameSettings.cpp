/*
 * Looks up the experience a level needs in a configured list, and registers the tuning fields by
 * name so that data can set them.
 */
#include "game/core/GameSettings.h"

#include "engine/reflect/TypeRegistry.h"

#include <algorithm>

namespace game {

int GameSettings::ExperienceForLevelUp(int currentLevel) const {
    // Without this return the last index would be -1, giving the clamp an upper bound below its
    // lower one.
    if (experienceToLevelUp.empty()) return 0;
    const int last = static_cast<int>(experienceToLevelUp.size()) - 1;
    // Levels index the list from 0 and are clamped at both ends: with {10, 20, 40}, level 1 needs
    // 20, level 7 needs 40 and level -1 needs 10.
    return experienceToLevelUp[static_cast<std::size_t>(std::clamp(currentLevel, 0, last))];
}

void GameSettings::Reflect(engine::TypeBuilder<GameSettings>& type) {
    type.Name("GameSettings")
        .Base<engine::Behaviour>()
        .Field("globalSpeed", &GameSettings::globalSpeed)
        .Field("cameraHeight", &GameSettings::cameraHeight)
        .Field("experienceToLevelUp", &GameSettings::experienceToLevelUp)
        .Field("maxEnemyShootLevel", &GameSettings::maxEnemyShootLevel)
        .Field("maxEnemyHealthUpgrade", &GameSettings::maxEnemyHealthUpgrade)
        .Field("maxEnemyAmountUpgrade", &GameSettings::maxEnemyAmountUpgrade)
        .Field("maxSpeedIncrease", &GameSettings::maxSpeedIncrease)
        .Field("maxShootFactorAfterSwitchWeapon", &GameSettings::maxShootFactorAfterSwitchWeapon)
        .Field("maxExtraDamageAfterSwitchWeapon", &GameSettings::maxExtraDamageAfterSwitchWeapon)
        .Field("maxMaxHealth", &GameSettings::maxMaxHealth)
        .Field("gameRoundToEnd", &GameSettings::gameRoundToEnd)
        .Field("displayCoverTop", &GameSettings::displayCoverTop);
}

}  // namespace game
