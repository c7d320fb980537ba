/*
 * Uses one flag on the ship both as the effect and as the record that it was taken, so the
 * modifier holds no state.
 */
#include "game/upgrades/UpgradeAutoSwitchColor.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeAutoSwitchColor::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.AutoSwitchColor = true;
}

bool UpgradeAutoSwitchColor::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // Once the flag is set the upgrade is no longer applicable.
    return !airplane.AutoSwitchColor;
}

void UpgradeAutoSwitchColor::Reflect(engine::TypeBuilder<UpgradeAutoSwitchColor>& type) {
    type.Name("UpgradeAutoSwitchColor")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeAutoSwitchColor");
}

}  // namespace game
