#pragma once

#include "game/core/BulletModeSameColor.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// What a weapon hands each bullet it fires.
struct BulletStats {
    int damage = 0;
    BulletModeSameColor sameColorBehaviour = BulletModeSameColor::Destroy;
    // Degrees per second; 0 flies straight.
    float autoTurnSpeed = 0.0f;
    // Carried along for the weapons; the homing radius is the homing component's own.
    float autoTurnDetectRadius = 0.0f;

    friend bool operator==(const BulletStats&, const BulletStats&) = default;

    static void Reflect(engine::TypeBuilder<BulletStats>& type);
};

}  // namespace game
