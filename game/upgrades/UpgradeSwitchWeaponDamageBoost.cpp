/*
 * Stacks extra damage on the ship with each application, while the current run's settings decide
 * how long the upgrade is still offered.
 */
#include "game/upgrades/UpgradeSwitchWeaponDamageBoost.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/player/PlayerAirplane.h"
#include "game/upgrades/CurrentRun.h"

namespace game {

void UpgradeSwitchWeaponDamageBoost::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.SwitchWeaponExtraDamage += damageToAdd;
}

bool UpgradeSwitchWeaponDamageBoost::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    // Compares the present value, not the sum: with a limit of 5 and 3 to add, 4 still passes and
    // ends at 7, while 5 is refused.
    return airplane.SwitchWeaponExtraDamage < CurrentRunSettings().maxExtraDamageAfterSwitchWeapon;
}

void UpgradeSwitchWeaponDamageBoost::Reflect(engine::TypeBuilder<UpgradeSwitchWeaponDamageBoost>& type) {
    type.Name("UpgradeSwitchWeaponDamageBoost")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeSwitchWeaponDamageBoost")
        .Field("damageToAdd", &UpgradeSwitchWeaponDamageBoost::damageToAdd);
}

}  // namespace game
