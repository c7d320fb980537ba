/*
 * Passes a damage amount and a damage type to the ship in one call and sets no condition of its
 * own.
 */
#include "game/upgrades/UpgradeDamage.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

namespace game {

void UpgradeDamage::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    airplane.ChangeBulletDamage(damageToAdd, damageTypeToAdd);
}

bool UpgradeDamage::IsApplicable(const PlayerAirplane& /*airplane*/, const GameWorld& /*world*/) const {
    // Neither ship nor world is looked at, so the upgrade stays available however often it was
    // applied.
    return true;
}

void UpgradeDamage::Reflect(engine::TypeBuilder<UpgradeDamage>& type) {
    type.Name("UpgradeDamage")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeDamage")
        .Field("damageToAdd", &UpgradeDamage::damageToAdd)
        .Field("damageTypeToAdd", &UpgradeDamage::damageTypeToAdd);
}

}  // namespace game
