#pragma once

#include "game/enemies/GeneratorSpawner.h"

namespace game {

// Spawns one object of any kind drawn from its generator, as the template is:
// no colour, numbers or activation are applied.
class SimpleSpawner final : public GeneratorSpawner {
public:
    static void Reflect(engine::TypeBuilder<SimpleSpawner>& type);

protected:
    void SpawnFrom(const engine::GameObject& drawnTemplate) override;
};

}  // namespace game
