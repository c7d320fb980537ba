/*
 * Selects the black or the white enemy health as the field to work on and registers healthToAdd
 * for data.
 */
#include "game/upgrades/EnemyUpgradeHealth.h"

namespace game {

int GameWorldNumerics::*EnemyUpgradeHealth::Target(EHitType colour) const {
    return IsBlack(colour) ? &GameWorldNumerics::blackEnemyHealth : &GameWorldNumerics::whiteEnemyHealth;
}

void EnemyUpgradeHealth::Reflect(engine::TypeBuilder<EnemyUpgradeHealth>& type) {
    // The direct C++ parent is not named here; ReflectColours covers its part.
    type.Name("EnemyUpgradeHealth").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/EnemyUpgrade/EnemyUpgradeHealth");
    ReflectColours(type);
    type.Field("healthToAdd", &EnemyUpgradeHealth::healthToAdd);
}

}  // namespace game
