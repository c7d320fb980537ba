#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/Spawner.h"

#include <memory>

namespace game {

class RandomPrefabGenerator;

// A spawner that, after a random delay, makes one object from a template drawn
// from its generator. The kinds differ only in how that object is made.
class GeneratorSpawner : public Spawner {
public:
    bool setParent = false;
    std::shared_ptr<RandomPrefabGenerator> prefabsGenerator;  // a draw may yield nothing
    engine::Vec2 delayRange;                                  // (min, max) seconds, both included
    engine::Vec2 rangeExtent;  // half-size of the spawn rectangle, in the spawner's local units

    void StartSpawn() override;

    static void Reflect(engine::TypeBuilder<GeneratorSpawner>& type);

protected:
    // One spawn now.
    void SpawnImmediately();
    virtual void SpawnFrom(const engine::GameObject& drawnTemplate) = 0;

private:
    engine::Routine SpawnAfterDelay();
};

}  // namespace game
