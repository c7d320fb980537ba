#pragma once

#include "game/core/BulletModeSameColor.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

// What both weapons' bullets do on a same-coloured target. Offered while the front
// weapon does something else.
class UpgradeChangeBulletMode final : public WorldModifierBase {
public:
    BulletModeSameColor bulletMode = BulletModeSameColor::Destroy;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeChangeBulletMode>& type);
};

}  // namespace game
