#pragma once

#include "game/upgrades/WorldModifierBase.h"

namespace game {

// The ship switches colour after every volley by itself, from then on.
class UpgradeAutoSwitchColor final : public WorldModifierBase {
public:
    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeAutoSwitchColor>& type);
};

}  // namespace game
