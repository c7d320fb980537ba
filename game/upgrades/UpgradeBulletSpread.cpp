/*
 * Directs the shared spread upgrade at the front weapon.
 */
#include "game/upgrades/UpgradeBulletSpread.h"

#include "game/player/PlayerAirplane.h"

namespace game {

PlayerBulletSpawner* UpgradeBulletSpread::Weapon(const PlayerAirplane& airplane) const { return airplane.BulletSpawner(); }

void UpgradeBulletSpread::Reflect(engine::TypeBuilder<UpgradeBulletSpread>& type) {
    type.Name("UpgradeBulletSpread").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeBulletSpread");
    // Needed because the registered base is WorldModifierBase, not the direct parent
    // WeaponSpreadUpgrade.
    ReflectSpread(type);
}

}  // namespace game
