/*
 * Raises the ship's `SwitchWeaponExtraDamage` by a fixed amount and reflects that amount as an
 * editable field.
 */
#include "game/upgrades/UpgradeSwitchWeaponDamageBoost.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeSwitchWeaponDamageBoost::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.SwitchWeaponExtraDamage += damageToAdd;
}

bool UpgradeSwitchWeaponDamageBoost::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // The cap is only a gate for offering: under a cap of 3 with 1 to add, a ship at 2 passes and
    // reaches 3, after which the test fails.
    return airplane.SwitchWeaponExtraDamage < RunSettingsOrDefaults().maxExtraDamageAfterSwitchWeapon;
}

void UpgradeSwitchWeaponDamageBoost::Reflect(engine::TypeBuilder<UpgradeSwitchWeaponDamageBoost>& type) {
    type.Name("UpgradeSwitchWeaponDamageBoost")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeSwitchWeaponDamageBoost")
        .Field("damageToAdd", &UpgradeSwitchWeaponDamageBoost::damageToAdd);
}

}  // namespace game
