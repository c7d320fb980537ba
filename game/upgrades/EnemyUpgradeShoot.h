/*
 * Adapts EnemyNumericUpgrade to shoot levels, with a step of one level by default.
 */
#pragma once

#include "game/upgrades/EnemyNumericUpgrade.h"

namespace game {

// Better armed enemies of the chosen colours.
class EnemyUpgradeShoot final : public EnemyNumericUpgrade<int> {
public:
    int levelsToUpgrade = 1;

    static void Reflect(engine::TypeBuilder<EnemyUpgradeShoot>& type);

protected:
    int Amount() const override { return levelsToUpgrade; }
    // This limit is a level, while Amount is a number of levels to add.
    int Cap(const GameSettings& settings) const override { return settings.maxEnemyShootLevel; }
    int GameWorldNumerics::*Target(EHitType colour) const override;
};

}  // namespace game
