/*
 * Creates the drawn template unchanged at a random point around the spawner, as its child or at
 * the top level.
 */
#include "game/enemies/SimpleSpawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

void SimpleSpawner::SpawnFrom(const engine::GameObject& drawnTemplate) {
    engine::Transform& spawner = GetTransform();
    if (setParent) {
        GetEngine()
            .Instantiate(drawnTemplate, spawner)
            .GetTransform()
            .SetLocalPosition(RandomPointInRange(rangeExtent));
    } else {
        engine::GameObject& spawned = GetEngine().Instantiate(drawnTemplate);
        // With no parent to carry the offset, TransformPoint turns it into a world position.
        spawned.GetTransform().SetPosition(spawner.TransformPoint(RandomPointInRange(rangeExtent)));
    }
}

void SimpleSpawner::Reflect(engine::TypeBuilder<SimpleSpawner>& type) {
    type.Name("SimpleSpawner").Base<GeneratorSpawner>();
}

}  // namespace game
