#pragma once

#include "engine/core/Behaviour.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

// What every gun answers to: fire one volley. Guns without a body fire nothing.
class BulletSpawner : public engine::Behaviour {
public:
    virtual void SpawnBullet() {}

    static void Reflect(engine::TypeBuilder<BulletSpawner>& type);
};

}  // namespace game
