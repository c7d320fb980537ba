/*
 * Chooses the black or the white enemy count as the field this upgrade works on.
 */
#include "game/upgrades/EnemyUpgradeAmount.h"

namespace game {

int GameWorldNumerics::*EnemyUpgradeAmount::Target(EHitType colour) const {
    // A colour that IsBlack rejects gets the white field, so there is no failing case.
    return IsBlack(colour) ? &GameWorldNumerics::blackEnemyNumIncrease : &GameWorldNumerics::whiteEnemyNumIncrease;
}

void EnemyUpgradeAmount::Reflect(engine::TypeBuilder<EnemyUpgradeAmount>& type) {
    type.Name("EnemyUpgradeAmount").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/EnemyUpgrade/EnemyUpgradeAmount");
    ReflectColours(type);
    type.Field("amountToAdd", &EnemyUpgradeAmount::amountToAdd);
}

}  // namespace game
