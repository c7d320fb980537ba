#pragma once

#include "game/upgrades/RandomPrefabGenerator.h"

namespace game {

// A generator whose draws may yield nothing; the world keeps the run's elite-enemy
// generator of this kind.
class OptionalPrefabGenerator : public RandomPrefabGenerator {
public:
    static void Reflect(engine::TypeBuilder<OptionalPrefabGenerator>& type);
};

}  // namespace game
