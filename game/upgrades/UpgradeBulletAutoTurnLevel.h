#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Raises the homing level of both weapons' bullets; the ship caps it at its last
// level. Offered while the next level exists, whatever `levelToAdd` is.
class UpgradeBulletAutoTurnLevel final : public WorldModifierBase {
public:
    int levelToAdd = 1;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeBulletAutoTurnLevel>& type);
};

}  // namespace game
