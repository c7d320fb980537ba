/*
 * Chooses the black or the white speed increase as the target and registers the step that goes
 * with it.
 */
#include "game/upgrades/EnemyUpgradeSpeed.h"

namespace game {

// The pointed-to fields must be float to match the template argument.
float GameWorldNumerics::*EnemyUpgradeSpeed::Target(EHitType colour) const {
    return IsBlack(colour) ? &GameWorldNumerics::blackEnemySpeedIncrease : &GameWorldNumerics::whiteEnemySpeedIncrease;
}

void EnemyUpgradeSpeed::Reflect(engine::TypeBuilder<EnemyUpgradeSpeed>& type) {
    type.Name("EnemyUpgradeSpeed").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/EnemyUpgrade/EnemyUpgradeSpeed");
    ReflectColours(type);
    type.Field("speedIncrease", &EnemyUpgradeSpeed::speedIncrease);
}

}  // namespace game
