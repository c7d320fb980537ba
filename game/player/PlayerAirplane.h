#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"
#include "game/player/PlayerStats.h"
#include "game/units/IDamageTaker.h"

#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerBulletSpawner;

// The player's ship, created once per run by the run root from the chosen template.
// It fires both weapons on a timer, carries the ship's colour (its weapons' colour),
// blinks invincible for a moment after each hit, dies by deactivation and can be
// revived. A colour switch arms a one-shot bonus for the next volley: a faster
// countdown and extra damage on its bullets.
class PlayerAirplane final : public engine::Behaviour, public IDamageTaker {
public:
    engine::Ref<PlayerBulletSpawner> bulletSpawnerRef;
    engine::Ref<PlayerBulletSpawner> backBulletSpawnerRef;
    bool canMoveVertical = true;
    float flashInterval = 0.2f;
    float invincibleDuration = 1.2f;
    // The ship's drawn extent around its centre, kept wholly in view.
    engine::Vec2 bodyMin;
    engine::Vec2 bodyMax;
    engine::Ref<engine::GameObject> visualRef;
    engine::Ref<engine::GameObject> visualWhite;
    engine::Ref<engine::GameObject> visualBlack;
    engine::Ref<engine::GameObject> dieEffect;
    int initMaxHealth = 4;
    std::vector<float> shootRateLevels;  // shots per second, by fire-rate level
    std::vector<float> autoTurnLevels;   // bullet homing speed, by auto-turn level
    int initAntiMatterCount = 1;
    std::shared_ptr<engine::AudioClip> shootAudioClip;
    std::shared_ptr<engine::AudioClip> dieAudioClip;
    std::shared_ptr<engine::AudioClip> beHitAudioClip;

    engine::Event<> died;
    engine::Event<> damageTaken;  // every hit that invincibility does not block
    engine::Event<> revived;

    // Written by the upgrades.
    float ExtraShootRate = 0;
    int ShootRateLevel = 0;
    float ShootRateMultiplier = 1;
    int Health = 3;
    int MaxHealth = 3;
    bool AutoSwitchColor = false;
    // Set by level scripts; refuses every colour switch while true.
    bool BanSwitching = false;
    float SwitchWeaponShootSpeedFactor = 1;
    int SwitchWeaponExtraDamage = 0;

    PlayerBulletSpawner* BulletSpawner() const { return bulletSpawnerRef.Get(); }
    PlayerBulletSpawner* BackBulletSpawner() const { return backBulletSpawnerRef.Get(); }
    game::PlayerStats& PlayerStats() { return playerStats_; }
    const game::PlayerStats& PlayerStats() const { return playerStats_; }

    // Shots per second; levels beyond the list use the last entry.
    float ShootRate() const;
    int AutoTurnLevel() const { return autoTurnLevel_; }
    // Capped at the last entry of the list; also sets both weapons' homing speed.
    void SetAutoTurnLevel(int level);
    bool IsInvincible() const { return isInvincible_; }

    EUnitCamp UnitCamp() const override { return EUnitCamp::Player; }
    // The ship's colour is its front weapon's.
    EHitType HitType() const override;
    game::UnitTag UnitTag() const override { return UnitTag::None; }
    void TakeDamage(int damage) override;

    void ChangeShipColor();
    void SetWeaponColor(EHitType color);
    void ChangeBulletDamage(int delta, EHitType color);
    // Keeps the ship's centre inside the camera's view.
    void MoveDelta(engine::Vec2 delta);
    void MoveWithInput(engine::Vec2 inputDirection, float deltaTime);
    // Not kept inside the view.
    void MoveToTarget(engine::Vec2 targetPosition, float deltaTime);
    void StartInvincible(float duration);
    void Die();
    void Revive(int healthToAdd);

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<PlayerAirplane>& type);

private:
    static constexpr float kMoveSpeed = 5;

    void Shoot();
    engine::Routine InvincibleRoutine(float duration);
    void SetVisualDimmed(bool dimmed);
    void SetColliderEnabled(bool enabled);
    void PlayClip(const std::shared_ptr<engine::AudioClip>& clip);
    // Both weapons, front first; a missing one is skipped.
    template <class Visit>
    void ForEachWeapon(Visit visit);
    void ReportTemplateProblems();

    game::PlayerStats playerStats_;
    float shootTimer_ = 0;
    int autoTurnLevel_ = 0;
    bool isInvincible_ = false;
    engine::RoutineHandle invincibleCoroutine_;
    float switchWeaponShootSpeedFactorToApply_ = 1;
    int switchWeaponExtraDamageToApply_ = 0;
};

}  // namespace game
