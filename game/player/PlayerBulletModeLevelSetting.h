#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/player/BulletSpawnPose.h"

#include <vector>

namespace game {

// The bullets of one volley at one spread level, fired in list order.
struct PlayerBulletModeLevelSetting {
    std::vector<BulletSpawnPose> spawnPoses;

    static void Reflect(engine::TypeBuilder<PlayerBulletModeLevelSetting>& type) {
        type.Name("PlayerBulletModeLevelSetting").Field("spawnPoses", &PlayerBulletModeLevelSetting::spawnPoses);
    }
};

}  // namespace game
