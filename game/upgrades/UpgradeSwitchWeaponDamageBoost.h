#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Extra damage of the first volley after a colour switch. Offered below the
// tuning's `maxExtraDamageAfterSwitchWeapon`; applying may overshoot it.
class UpgradeSwitchWeaponDamageBoost final : public WorldModifierBase {
public:
    int damageToAdd = 1;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeSwitchWeaponDamageBoost>& type);
};

}  // namespace game
