/*
 * Maps a colour to the shoot level field of that side and describes the type for reflection.
 */
#include "game/upgrades/EnemyUpgradeShoot.h"

namespace game {

int GameWorldNumerics::*EnemyUpgradeShoot::Target(EHitType colour) const {
    // Returns which field to use, not its value, so one result serves reading and writing.
    return IsBlack(colour) ? &GameWorldNumerics::blackEnemyShootLevel : &GameWorldNumerics::whiteEnemyShootLevel;
}

void EnemyUpgradeShoot::Reflect(engine::TypeBuilder<EnemyUpgradeShoot>& type) {
    type.Name("EnemyUpgradeShoot").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/EnemyUpgrade/EnemyUpgradeShoot");
    ReflectColours(type);
    type.Field("levelsToUpgrade", &EnemyUpgradeShoot::levelsToUpgrade);
}

}  // namespace game
