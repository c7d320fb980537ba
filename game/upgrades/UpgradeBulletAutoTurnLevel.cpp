/*
 * Raises the ship's homing level and judges from its level table whether a higher one exists.
 */
#include "game/upgrades/UpgradeBulletAutoTurnLevel.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeBulletAutoTurnLevel::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.SetAutoTurnLevel(airplane.AutoTurnLevel() + levelToAdd);
}

bool UpgradeBulletAutoTurnLevel::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // Levels count from 0: with three entries, level 1 passes as 2 < 3 and level 2 fails. The cast
    // keeps the comparison signed.
    return airplane.AutoTurnLevel() + 1 < static_cast<int>(airplane.autoTurnLevels.size());
}

void UpgradeBulletAutoTurnLevel::Reflect(engine::TypeBuilder<UpgradeBulletAutoTurnLevel>& type) {
    type.Name("UpgradeBulletAutoTurnLevel")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeBulletAutoTurnLevel")
        .Field("levelToAdd", &UpgradeBulletAutoTurnLevel::levelToAdd);
}

}  // namespace game
