/*
 * Directs the shared spread upgrade at the rear weapon, its one difference from the front kind.
 */
#include "game/upgrades/UpgradeBulletSpreadBack.h"

#include "game/player/PlayerAirplane.h"

namespace game {

PlayerBulletSpawner* UpgradeBulletSpreadBack::Weapon(const PlayerAirplane& airplane) const { return airplane.BackBulletSpawner(); }

void UpgradeBulletSpreadBack::Reflect(engine::TypeBuilder<UpgradeBulletSpreadBack>& type) {
    type.Name("UpgradeBulletSpreadBack").Base<WorldModifierBase>().Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeBulletSpreadBack");
    // Adds the spread part that the registered base does not name.
    ReflectSpread(type);
}

}  // namespace game
