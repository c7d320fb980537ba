/*
 * Raises the ship's `SwitchWeaponShootSpeedFactor` by a fixed amount and reflects that amount as
 * an editable field.
 */
#include "game/upgrades/UpgradeSwitchWeaponShootBoost.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeSwitchWeaponShootBoost::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.SwitchWeaponShootSpeedFactor += boostToAdd;
}

bool UpgradeSwitchWeaponShootBoost::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // Compared before adding, not after: under a cap of 2 with 1.0 to add, a ship at 1.5 passes
    // and ends at 2.5, and then fails.
    return airplane.SwitchWeaponShootSpeedFactor < RunSettingsOrDefaults().maxShootFactorAfterSwitchWeapon;
}

void UpgradeSwitchWeaponShootBoost::Reflect(engine::TypeBuilder<UpgradeSwitchWeaponShootBoost>& type) {
    type.Name("UpgradeSwitchWeaponShootBoost")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeSwitchWeaponShootBoost")
        .Field("boostToAdd", &UpgradeSwitchWeaponShootBoost::boostToAdd);
}

}  // namespace game
