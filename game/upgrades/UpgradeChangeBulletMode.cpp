/*
 * Writes one bullet mode to both weapons, but lets the front weapon alone decide whether the
 * change is worth offering.
 */
#include "game/upgrades/UpgradeChangeBulletMode.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletSpawner.h"

namespace game {

void UpgradeChangeBulletMode::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    for (PlayerBulletSpawner* weapon : {airplane.BulletSpawner(), airplane.BackBulletSpawner()}) {
        // Either weapon may be absent; the other is still changed.
        if (weapon) weapon->spawnedBulletMode = bulletMode;
    }
}

bool UpgradeChangeBulletMode::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    const PlayerBulletSpawner* front = airplane.BulletSpawner();
    // Without a front weapon the answer is false, and a rear weapon in another mode does not
    // count.
    return front && front->spawnedBulletMode != bulletMode;
}

void UpgradeChangeBulletMode::Reflect(engine::TypeBuilder<UpgradeChangeBulletMode>& type) {
    type.Name("UpgradeChangeBulletMode")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeChangeBulletMode")
        .Field("bulletMode", &UpgradeChangeBulletMode::bulletMode);
}

}  // namespace game
