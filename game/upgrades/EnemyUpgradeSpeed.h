/*
 * Specialises the numeric upgrade for float, so step, cap and target share that type.
 */
#pragma once

#include "game/upgrades/EnemyNumericUpgrade.h"

namespace game {

// Faster enemies of the chosen colours.
class EnemyUpgradeSpeed final : public EnemyNumericUpgrade<float> {
public:
    // A fraction is possible here, unlike in the int kinds.
    float speedIncrease = 0.5f;

    static void Reflect(engine::TypeBuilder<EnemyUpgradeSpeed>& type);

protected:
    float Amount() const override { return speedIncrease; }
    float Cap(const GameSettings& settings) const override { return settings.maxSpeedIncrease; }
    float GameWorldNumerics::*Target(EHitType colour) const override;
};

}  // namespace game
