#pragma once

#include "engine/core/Behaviour.h"

namespace game {

// A marker that templates may carry; leaving the screen is handled by
// DestroyWhenOutOfView and the unit's own world rectangle.
class AutoDestroyWhenOffScreen : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<AutoDestroyWhenOffScreen>& type);
};

}  // namespace game
