/*
 * Moves the pattern level of the weapon that the derived class picks; a ship without that weapon
 * is left unchanged.
 */
#include "game/upgrades/WeaponSpreadUpgrade.h"

#include "game/player/PlayerBulletSpawner.h"

namespace game {

void WeaponSpreadUpgrade::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    if (PlayerBulletSpawner* weapon = Weapon(airplane)) weapon->SetSpawnModeLevel(weapon->SpawnModeLevel() + spreadLevelToAdd);
}

bool WeaponSpreadUpgrade::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    const PlayerBulletSpawner* weapon = Weapon(airplane);
    // With 3 patterns, level 1 passes and level 2, the last, does not.
    return weapon && weapon->SpawnModeLevel() + 1 < static_cast<int>(weapon->spawnModeLevels.size());
}

}  // namespace game
