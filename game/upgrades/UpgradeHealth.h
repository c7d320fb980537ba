#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// More maximum health, then health up to the new maximum. Offered below the
// tuning's `maxMaxHealth`; the cap is not enforced when applied.
class UpgradeHealth final : public WorldModifierBase {
public:
    int maxHealthToAdd = 1;
    int healthToAdd = 1;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeHealth>& type);
};

}  // namespace game
