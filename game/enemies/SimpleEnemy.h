#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/enemies/EnemyShootLevelDef.h"
#include "game/units/IDamageSource.h"
#include "game/units/UnitBase.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class BulletSpawner;
class DamageTakerBase;
class HealthUI;

// The ordinary enemy: a unit whose colour and health live in the DamageTakerBase
// on its object, that grows with its health, shoots on a randomised schedule of
// its shoot level and gives experience when it dies. Its body hurts only the
// player's ship, whatever the colours.
class SimpleEnemy : public UnitBase, public IDamageSource {
public:
    engine::Ref<engine::GameObject> whiteColorVisualRef;
    engine::Ref<engine::GameObject> blackColorVisualRef;
    engine::Ref<engine::GameObject> dieEffectWhite;
    engine::Ref<engine::GameObject> dieEffectBlack;  // for every colour but White
    engine::Ref<HealthUI> healthUI;
    engine::Ref<BulletSpawner> bulletSpawner;  // without one the enemy never shoots
    int worthEx = 1;
    std::vector<EnemyShootLevelDef> shootLevelDefs;  // index = shoot level
    float healthMultiplier = 1;
    float healthExtra = 0;
    bool selfDestroyWhenHitPlayer = false;
    engine::Event<> died;

    void InitializeHealth(int maxHealth);
    // Health from this enemy's own multiplier and extra, rounded half to even.
    void InitializeHealthWithBaseMaxHealth(int baseMaxHealth);
    void ApplySpeedScale(float speedScale);
    void SwitchColor(EHitType color);
    virtual void Die();

    DamageTakerBase* DamageTaker() const { return damageTaker_.Get(); }
    int CurrentShootLevel() const { return currentShootLevel_; }
    void SetCurrentShootLevel(int level) { currentShootLevel_ = level; }
    // The entry of the current shoot level, clamped into the list; an empty list
    // reads as a schedule that never fires.
    EnemyShootLevelDef CurrentShootLevelDef() const;
    float ShootInitialDelayMax() const { return CurrentShootLevelDef().shootIntervalRange.y; }
    bool IsAlive() const { return isAlive_; }
    void SetIsAlive(bool alive) { isAlive_ = alive; }

    EUnitCamp UnitCamp() const override { return unitCamp; }
    EHitType HitType() const override;
    int GetDamage() const override { return 1; }
    // Gone at once: no experience, no effect, no `died`.
    void DestroySource() override;
    DamageResult GetDamageResultTo(const IDamageTaker& damageTaker) const override;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<SimpleEnemy>& type);

private:
    void DamageTaken();
    engine::Routine Shoot();

    engine::Ref<DamageTakerBase> damageTaker_;
    int damageTakenSubscription_ = 0;
    int currentShootLevel_ = 0;
    bool isAlive_ = true;
};

}  // namespace game
