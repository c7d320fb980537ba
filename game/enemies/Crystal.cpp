/*
 * Adds an anti-matter payment to the ordinary death of an enemy.
 */
#include "game/enemies/Crystal.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"

namespace game {

// antiMatterToAdd is read after the base requested destruction, so the object must outlast that
// call.
void Crystal::Die() {
    SimpleEnemy::Die();
    if (PlayerStats* stats = RunPlayerStats()) stats->ChangeAntiMatterCount(antiMatterToAdd);
}

void Crystal::Reflect(engine::TypeBuilder<Crystal>& type) {
    type.Name("Crystal").Base<SimpleEnemy>().Field("antiMatterToAdd", &Crystal::antiMatterToAdd);
}

}  // namespace game
