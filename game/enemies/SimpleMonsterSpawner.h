#pragma once

#include "game/enemies/GeneratorSpawner.h"

namespace game {

// Spawns one enemy drawn from its generator, with the world's parameters.
class SimpleMonsterSpawner final : public GeneratorSpawner {
public:
    static void Reflect(engine::TypeBuilder<SimpleMonsterSpawner>& type);

protected:
    void SpawnFrom(const engine::GameObject& drawnTemplate) override;
};

}  // namespace game
