#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class AutoBulletShoot;
class BossElement;

// A gun of the swarm boss and the elements in front of it: it fires only once
// all of them are dead. The gun sits on a boss element, whose colour sets its rate.
struct NanoBugShootLink {
    engine::Ref<AutoBulletShoot> shoot;
    std::vector<engine::Ref<BossElement>> blockElements;
    float baseShootRate = 1.5f;  // volleys per second before the shoot-level bonus

    static void Reflect(engine::TypeBuilder<NanoBugShootLink>& type);
};

}  // namespace game
