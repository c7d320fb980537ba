#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "game/core/BulletModeSameColor.h"
#include "game/core/EHitType.h"
#include "game/player/BulletSpawnPose.h"
#include "game/player/BulletSpawner.h"
#include "game/player/PlayerBulletModeLevelSetting.h"

#include <span>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A gun with a body: each volley fires the pattern of its spread level in its
// current colour, writing that colour's damage, its homing speed and its
// same-colour behaviour into every bullet.
class PlayerBulletSpawner : public BulletSpawner {
public:
    std::vector<PlayerBulletModeLevelSetting> spawnModeLevels;
    engine::Ref<engine::GameObject> whiteBulletPref;
    engine::Ref<engine::GameObject> blackBulletPref;
    float bulletSpeed = 10;
    BulletModeSameColor spawnedBulletMode = BulletModeSameColor::Destroy;

    int SpawnModeLevel() const { return spawnModeLevel_; }
    void SetSpawnModeLevel(int level) { spawnModeLevel_ = level; }
    EHitType HitType() const { return hitType_; }
    void SetHitType(EHitType colour) { hitType_ = colour; }
    int WhiteBulletDamage() const { return whiteBulletDamage_; }
    void SetWhiteBulletDamage(int damage) { whiteBulletDamage_ = damage; }
    int BlackBulletDamage() const { return blackBulletDamage_; }
    void SetBlackBulletDamage(int damage) { blackBulletDamage_ = damage; }
    float BulletAutoTurnSpeed() const { return bulletAutoTurnSpeed_; }
    void SetBulletAutoTurnSpeed(float speed) { bulletAutoTurnSpeed_ = speed; }

    void SpawnBullet() override;

    // Bullets grow with their damage towards twice their size: 1 at damage 1.
    static float BulletScaleForDamage(int damage);

    static void Reflect(engine::TypeBuilder<PlayerBulletSpawner>& type);

private:
    std::span<const BulletSpawnPose> CurrentPoses() const;
    void SpawnBulletForPose(const BulletSpawnPose& pose);
    engine::Quat BulletRotation(const BulletSpawnPose& pose, engine::Vec3 spawnPoint) const;
    bool IsUsableBulletTemplate(const engine::GameObject& bulletTemplate) const;

    int spawnModeLevel_ = 0;
    EHitType hitType_ = EHitType::White;
    int whiteBulletDamage_ = 1;
    int blackBulletDamage_ = 1;
    float bulletAutoTurnSpeed_ = 0;
};

}  // namespace game
