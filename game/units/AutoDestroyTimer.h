#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes its object once it has counted `lifeTime` seconds of game time.
class AutoDestroyTimer : public engine::Behaviour {
public:
    float lifeTime = 60.0f;

    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<AutoDestroyTimer>& type);

private:
    float timer = 0.0f;
};

}  // namespace game
