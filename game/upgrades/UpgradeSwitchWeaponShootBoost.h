#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Faster countdown to the first volley after a colour switch. Offered below the
// tuning's `maxShootFactorAfterSwitchWeapon`; applying may overshoot it.
class UpgradeSwitchWeaponShootBoost final : public WorldModifierBase {
public:
    float boostToAdd = 1.0f;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeSwitchWeaponShootBoost>& type);
};

}  // namespace game
