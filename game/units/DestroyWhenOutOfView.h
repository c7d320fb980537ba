#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// Removes its object in the first frame in which it lies outside the run's
// camera view; an object created off screen goes in its first frame.
class DestroyWhenOutOfView : public engine::Behaviour {
public:
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<DestroyWhenOutOfView>& type);
};

}  // namespace game
