#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Fire rate: a level, extra shots per second and a multiplier kept at or above
// `minShootRateMultiplier`. Offered while the raised level is inside the ship's list.
class UpgradeShootRate final : public WorldModifierBase {
public:
    int shootRateLevelToAdd = 1;
    float extraShootRateToAdd = 0;  // shots per second
    float shootRateMultiplierToAdd = 0;
    float minShootRateMultiplier = 0.1f;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeShootRate>& type);
};

}  // namespace game
