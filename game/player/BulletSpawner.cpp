/*
 * Registers SpawnBullet on the base; being virtual, it reaches each gun's override.
 */
#include "game/player/BulletSpawner.h"

namespace game {

void BulletSpawner::Reflect(engine::TypeBuilder<BulletSpawner>& type) {
    type.Name("BulletSpawner").Base<engine::Behaviour>().Operation("SpawnBullet", &BulletSpawner::SpawnBullet);
}

}  // namespace game
