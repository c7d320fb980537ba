#pragma once

#include "game/core/EHitType.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Bullet damage of one colour on both weapons (`Neural` changes nothing). No cap.
class UpgradeDamage final : public WorldModifierBase {
public:
    int damageToAdd = 1;
    EHitType damageTypeToAdd = EHitType::Black;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeDamage>& type);
};

}  // namespace game
