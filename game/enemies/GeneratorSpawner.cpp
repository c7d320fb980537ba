/*
 * StartSpawn starts a routine owned by this spawner that waits a random time, draws a template
 * from the generator and hands it to the derived kind's SpawnFrom.
 */
#include "game/enemies/GeneratorSpawner.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RandomPrefabGenerator.h"

namespace game {

void GeneratorSpawner::StartSpawn() { GetEngine().Routines().Start(SpawnAfterDelay(), this); }

// Each start draws its own delay and makes its own spawn; starting twice does not replace the
// first.
engine::Routine GeneratorSpawner::SpawnAfterDelay() {
    co_await engine::WaitSeconds{GetEngine().GetRandom().Range(delayRange.x, delayRange.y)};
    SpawnImmediately();
}

void GeneratorSpawner::SpawnImmediately() {
    if (!prefabsGenerator) {
        GetEngine().GetLog().Error(GetType().name + ": '" + GetGameObject().GetName() + "' has no prefabsGenerator.");
        return;
    }
    // The draw gets no context. An empty result is accepted silently, unlike a missing generator,
    // which is logged.
    const engine::Ref<engine::GameObject> drawn = prefabsGenerator->NextRandom(GetEngine().GetRandom(), nullptr);
    if (drawn) SpawnFrom(*drawn);
}

void GeneratorSpawner::Reflect(engine::TypeBuilder<GeneratorSpawner>& type) {
    type.Name("GeneratorSpawner")
        .Base<Spawner>()
        .Field("setParent", &GeneratorSpawner::setParent)
        .Field("prefabsGenerator", &GeneratorSpawner::prefabsGenerator)
        .Field("delayRange", &GeneratorSpawner::delayRange)
        .Field("rangeExtent", &GeneratorSpawner::rangeExtent);
}

}  // namespace game
