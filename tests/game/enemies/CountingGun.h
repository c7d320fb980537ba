#pragma once

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/player/BulletSpawner.h"

#include <string>
#include <vector>

namespace game::test {

// A gun that only notes when it was fired, and by which name, in a shared list.
class CountingGun final : public BulletSpawner {
public:
    std::string label;
    std::vector<double> firedAt;
    std::vector<std::string>* firingOrder = nullptr;

    void SpawnBullet() override {
        firedAt.push_back(GetEngine().GetTime().TimeSinceStart());
        if (firingOrder) firingOrder->push_back(label);
    }

    static void Reflect(engine::TypeBuilder<CountingGun>& type) { type.Name("CountingGun").Base<BulletSpawner>(); }
};

}  // namespace game::test
