#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class BulletSpawner;

// Fires all its guns together at a steady rate while it is enabled.
class AutoBulletShoot final : public engine::Behaviour {
public:
    float shootRate = 0;                               // volleys per second
    std::vector<engine::Ref<BulletSpawner>> spawners;  // fired in list order
    float timer = 0;                                   // fraction of the next volley gathered so far

    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<AutoBulletShoot>& type);
};

}  // namespace game
