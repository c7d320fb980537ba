/*
 * Registers the numbers of one shoot level with the reflection system; SimpleEnemy::Shoot reads
 * them while it schedules its volleys.
 */
#include "game/enemies/EnemyShootLevelDef.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void EnemyShootLevelDef::Reflect(engine::TypeBuilder<EnemyShootLevelDef>& type) {
    type.Name("EnemyShootLevelDef")
        .Field("maxShootCount", &EnemyShootLevelDef::maxShootCount)
        .Field("canShootChance", &EnemyShootLevelDef::canShootChance)
        .Field("shootIntervalRange", &EnemyShootLevelDef::shootIntervalRange);
}

}  // namespace game
