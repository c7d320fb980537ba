/*
 * Heals by a share of the ship's maximum health, without looking at the current health, and is
 * offered in every state of the ship.
 */
#include "game/upgrades/UpgradeHealthRecover.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

#include <cmath>

namespace game {

void UpgradeHealthRecover::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    // The share is taken before the next line raises the maximum. With a maximum of 5 and a share
    // of 0.5, ceil(2.5) gives 3 health.
    airplane.Health += static_cast<int>(std::ceil(percentageHealthToRecover * static_cast<float>(airplane.MaxHealth)));
    airplane.MaxHealth += healthToRecover;
}

bool UpgradeHealthRecover::IsApplicable(const PlayerAirplane& /*airplane*/, const GameWorld& /*world*/) const {
    return true;
}

void UpgradeHealthRecover::Reflect(engine::TypeBuilder<UpgradeHealthRecover>& type) {
    type.Name("UpgradeHealthRecover")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeHealthRecover")
        .Field("percentageHealthToRecover", &UpgradeHealthRecover::percentageHealthToRecover)
        .Field("healthToRecover", &UpgradeHealthRecover::healthToRecover);
}

}  // namespace game
