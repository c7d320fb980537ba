/*
 * Gives the shared numeric upgrade its int step, its cap and its target field.
 */
#pragma once

#include "game/upgrades/EnemyNumericUpgrade.h"

namespace game {

// More enemies of the chosen colours.
class EnemyUpgradeAmount final : public EnemyNumericUpgrade<int> {
public:
    int amountToAdd = 2;

    static void Reflect(engine::TypeBuilder<EnemyUpgradeAmount>& type);

protected:
    int Amount() const override { return amountToAdd; }
    int Cap(const GameSettings& settings) const override { return settings.maxEnemyAmountUpgrade; }
    // A pointer to member: it needs a GameWorldNumerics object before a value can be reached.
    int GameWorldNumerics::*Target(EHitType colour) const override;
};

}  // namespace game
