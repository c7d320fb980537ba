/*
 * Fires a volley from one gun: SpawnBullet plays the gun's sound, takes the poses of the current
 * spread level and turns them into bullet objects one by one. The gun's colour selects both the
 * template and the damage, and the damage in turn sets the bullet's size. Position and direction
 * come from the gun's transform and the pose, or from the ship's position when a pose is aimed.
 * Colour, damage, level and homing speed are read at firing time, so a setter affects later
 * bullets and not those already in flight.
 */
#include "game/player/PlayerBulletSpawner.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/BulletBase.h"
#include "game/units/UnitBase.h"

#include <cmath>

namespace game {

namespace {

// Without any pattern a gun fires one bullet straight along its own up axis.
const BulletSpawnPose kStraightAhead{};

}  // namespace

void PlayerBulletSpawner::SpawnBullet() {
    // One sound covers the whole volley, however many poses follow; a gun without an audio source
    // still fires.
    if (auto* audio = GetComponent<engine::AudioSource>()) audio->Play();
    for (const BulletSpawnPose& pose : CurrentPoses()) SpawnBulletForPose(pose);
}

// Levels beyond the list repeat the top pattern.
std::span<const BulletSpawnPose> PlayerBulletSpawner::CurrentPoses() const {
    if (spawnModeLevels.empty()) return {&kStraightAhead, 1};
    const auto last = spawnModeLevels.size() - 1;
    // A negative level is raised to 0 before the cast, because -1 as an unsigned number would be
    // huge and select the last pattern. With three patterns, level -1 gives index 0 and level 5
    // gives index 2.
    const auto level = spawnModeLevel_ < 0 ? std::size_t{0} : static_cast<std::size_t>(spawnModeLevel_);
    // The span points into this gun's own list, so the list must not change while a volley is
    // being fired. A level with no poses fires nothing; the straight shot only replaces a missing
    // list.
    return spawnModeLevels[std::min(level, last)].spawnPoses;
}

void PlayerBulletSpawner::SpawnBulletForPose(const BulletSpawnPose& pose) {
    const bool white = hitType_ == EHitType::White;
    const engine::GameObject* bulletTemplate = (white ? whiteBulletPref : blackBulletPref).Get();
    if (!bulletTemplate || !IsUsableBulletTemplate(*bulletTemplate)) return;
    const int damage = white ? whiteBulletDamage_ : blackBulletDamage_;

    const engine::Vec3 spawnPoint = GetTransform().TransformPoint(pose.relativePos);
    const engine::Quat rotation = BulletRotation(pose, spawnPoint);
    engine::GameObject& bullet = GetEngine().Instantiate(*bulletTemplate, spawnPoint, rotation);

    auto& bulletBase = *bullet.GetComponent<BulletBase>();
    const game::BulletStats templateStats = bulletBase.BulletStats();
    // The detection radius is the one value kept from the template; damage, same-colour mode and
    // homing speed are the gun's.
    bulletBase.SetBulletStats({damage, spawnedBulletMode, bulletAutoTurnSpeed_, templateStats.autoTurnDetectRadius});

    const float scale = BulletScaleForDamage(damage);
    bullet.GetTransform().SetLocalScale({scale, scale, scale});

    auto& unit = *bullet.GetComponent<UnitBase>();
    unit.bIsActivated = true;
    // Flight follows the bullet's own up axis, so whatever BulletRotation returns must turn up
    // towards the intended path.
    unit.SetWorldVelocity(engine::XY(rotation * engine::Vec3::Up()) * bulletSpeed);
}

// An aimed bullet ignores the gun's heading and the pose's angle alike.
engine::Quat PlayerBulletSpawner::BulletRotation(const BulletSpawnPose& pose, engine::Vec3 spawnPoint) const {
    const PlayerAirplane* ship = RunShip();
    if (pose.targetPlayer && ship) {
        // Depth is dropped so that the aim stays in the XY plane, like the velocity.
        const engine::Vec3 toShip = ship->GetTransform().Position() - spawnPoint;
        return engine::LookRotation(engine::Vec3::Forward(), engine::Normalized(engine::Vec3{toShip.x, toShip.y, 0}));
    }
    return GetTransform().Rotation() * engine::RotationZ(pose.angle);
}

bool PlayerBulletSpawner::IsUsableBulletTemplate(const engine::GameObject& bulletTemplate) const {
    if (bulletTemplate.GetComponent<BulletBase>() && bulletTemplate.GetComponent<UnitBase>()) return true;
    GetEngine().GetLog().Error("Bullet template '" + bulletTemplate.GetName() + "' of '" + GetGameObject().GetName() +
                               "' needs a BulletBase and a UnitBase; the bullet is not fired.");
    return false;
}

float PlayerBulletSpawner::BulletScaleForDamage(int damage) {
    // Each extra point of damage closes a fifth of the remaining gap to 2: damage 2 gives 2 - 0.8
    // = 1.2, and damage 3 gives 2 - 0.64 = 1.36.
    return 2.0f - std::pow(0.8f, static_cast<float>(damage - 1));
}

void PlayerBulletSpawner::Reflect(engine::TypeBuilder<PlayerBulletSpawner>& type) {
    type.Name("PlayerBulletSpawner")
        .Base<BulletSpawner>()
        .Field("spawnModeLevels", &PlayerBulletSpawner::spawnModeLevels)
        .Field("whiteBulletPref", &PlayerBulletSpawner::whiteBulletPref)
        .Field("blackBulletPref", &PlayerBulletSpawner::blackBulletPref)
        .Field("bulletSpeed", &PlayerBulletSpawner::bulletSpeed)
        .Field("SpawnModeLevel", &PlayerBulletSpawner::spawnModeLevel_)
        .Field("WhiteBulletDamage", &PlayerBulletSpawner::whiteBulletDamage_)
        .Field("BlackBulletDamage", &PlayerBulletSpawner::blackBulletDamage_)
        .Field("spawnedBulletMode", &PlayerBulletSpawner::spawnedBulletMode)
        .Property(
            "HitType", [](const PlayerBulletSpawner& gun) { return gun.HitType(); },
            [](PlayerBulletSpawner& gun, EHitType colour) { gun.SetHitType(colour); })
        .Property(
            "BulletAutoTurnSpeed", [](const PlayerBulletSpawner& gun) { return gun.BulletAutoTurnSpeed(); },
            [](PlayerBulletSpawner& gun, float speed) { gun.SetBulletAutoTurnSpeed(speed); });
}

}  // namespace game
