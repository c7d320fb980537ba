#pragma once

#include "engine/math/Vec3.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

// One bullet of a volley pattern, placed in the weapon's own space.
struct BulletSpawnPose {
    engine::Vec3 relativePos;
    // Aims the bullet at the player's ship and ignores `angle`.
    bool targetPlayer = false;
    // Degrees about z from the weapon's up axis; positive turns towards -x.
    float angle = 0;

    static void Reflect(engine::TypeBuilder<BulletSpawnPose>& type) {
        type.Name("BulletSpawnPose")
            .Field("relativePos", &BulletSpawnPose::relativePos)
            .Field("targetPlayer", &BulletSpawnPose::targetPlayer)
            .Field("angle", &BulletSpawnPose::angle);
    }
};

}  // namespace game
