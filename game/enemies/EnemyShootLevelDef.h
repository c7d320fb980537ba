#pragma once

#include "engine/math/Vec2.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// How an enemy shoots at one shoot level.
struct EnemyShootLevelDef {
    int maxShootCount = 0;     // volleys in the enemy's whole life
    float canShootChance = 0;  // drawn once per enemy: whether it shoots at all
    // Seconds of the random pause after each volley; y also caps the initial delay.
    engine::Vec2 shootIntervalRange{2, 5};

    static void Reflect(engine::TypeBuilder<EnemyShootLevelDef>& type);
};

}  // namespace game
