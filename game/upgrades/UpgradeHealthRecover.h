#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Heals a share of the maximum, rounded up, with no cap at the maximum, so health
// may end above it; the flat amount raises the maximum, not the health. Always
// applicable, also at full health.
class UpgradeHealthRecover final : public WorldModifierBase {
public:
    float percentageHealthToRecover = 0.5f;  // share of the maximum health
    int healthToRecover = 0;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeHealthRecover>& type);
};

}  // namespace game
