/*
 * Draws the offsets at which spawners place their objects and registers StartSpawn for them.
 */
#include "game/enemies/Spawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

engine::Vec3 Spawner::RandomPointInRange(engine::Vec2 rangeExtent) const {
    engine::Random& random = GetEngine().GetRandom();
    // An extent of (2, 1) gives x from -2 to 2.
    const float x = random.Range(-rangeExtent.x, rangeExtent.x);
    const float y = random.Range(-rangeExtent.y, rangeExtent.y);
    return {x, y, 0};
}

void Spawner::Reflect(engine::TypeBuilder<Spawner>& type) {
    type.Name("Spawner").Base<engine::Behaviour>().Operation("StartSpawn", &Spawner::StartSpawn);
}

}  // namespace game
