/*
 * Fills in the three protected hooks of EnemyNumericUpgrade for a whole-number health step.
 */
#pragma once

#include "game/upgrades/EnemyNumericUpgrade.h"

namespace game {

// Tougher enemies of the chosen colours.
class EnemyUpgradeHealth final : public EnemyNumericUpgrade<int> {
public:
    int healthToAdd = 1;

    static void Reflect(engine::TypeBuilder<EnemyUpgradeHealth>& type);

protected:
    int Amount() const override { return healthToAdd; }
    // The limit is looked up in the passed settings on each call, not stored here.
    int Cap(const GameSettings& settings) const override { return settings.maxEnemyHealthUpgrade; }
    int GameWorldNumerics::*Target(EHitType colour) const override;
};

}  // namespace game
