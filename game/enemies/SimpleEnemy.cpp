/*
 * Runs an enemy from its first frame to its death, with its health and colour held by the
 * DamageTakerBase on the same object. OnCreate finds that component, and OnStart subscribes to its
 * damage event, sets up size, bar and colour, and starts the shooting routine. Each hit comes back
 * through DamageTaken, which updates the bar and calls Die once health runs out. Touching another
 * body goes through ResolveDamage, with GetDamageResultTo deciding who is hurt.
 */
#include "game/enemies/SimpleEnemy.h"

#include "engine/Engine.h"
#include "engine/math/MathUtil.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/enemies/HealthUI.h"
#include "game/player/BulletSpawner.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/units/DamageSourceBase.h"
#include "game/units/DamageTakerBase.h"
#include "game/units/DieEffect.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Healthier enemies are larger: 1 at one health point, approaching 1.6.
float ScaleForHealth(int maxHealth) { return 1 + (1 - std::pow(0.8f, static_cast<float>(maxHealth - 1))) * 0.6f; }

}  // namespace

void SimpleEnemy::OnCreate() {
    damageTaker_ = GetComponent<DamageTakerBase>();
    if (damageTaker_) return;
    GetEngine().GetLog().Error("SimpleEnemy: '" + GetGameObject().GetName() +
                               "' has no DamageTakerBase on its object, so it is removed.");
    GetEngine().Destroy(GetGameObject());
}

void SimpleEnemy::OnStart() {
    // Without a damage taker OnCreate has already asked for removal, so nothing is set up.
    if (!damageTaker_) return;
    // The handler holds a Ref and tests it, so an event raised after this enemy is gone does
    // nothing.
    const engine::Ref<SimpleEnemy> self(this);
    damageTakenSubscription_ = damageTaker_->damageTaken.Subscribe([self](int) {
        if (self) self->DamageTaken();
    });
    isAlive_ = true;
    // The numbers the spawner gave it, or the template's own.
    InitializeHealth(damageTaker_->Health());
    // The colour stays the same here; the call brings the bar and the two visuals in line with it.
    SwitchColor(damageTaker_->HitType());
    GetEngine().Routines().Start(Shoot(), this);
}

// Sets the health to full, so a repeated call also heals, resizes the enemy and hides its bar
// again.
void SimpleEnemy::InitializeHealth(int maxHealth) {
    if (!damageTaker_) return;
    damageTaker_->SetHealth(maxHealth);
    // One health point gives 1, two give 1 + 0.2 * 0.6 = 1.12, three give 1.216.
    const float scale = ScaleForHealth(maxHealth);
    GetTransform().SetLocalScale({scale, scale, scale});
    if (!healthUI) return;
    healthUI->Init(maxHealth, damageTaker_->HitType());
    // The bar keeps its own size and stays hidden until the first hit.
    healthUI->GetTransform().SetLocalScale(engine::Vec3::One() / scale);
    // Both values are needed: with the alpha alone at 0, the bar would fade back toward an older
    // target.
    healthUI->SetAlpha(0);
    healthUI->SetTargetAlpha(0);
}

// With healthExtra 1 and healthMultiplier 1.5, a base of 4 gives 1 + 6 = 7 health points.
void SimpleEnemy::InitializeHealthWithBaseMaxHealth(int baseMaxHealth) {
    InitializeHealth(engine::RoundToInt(healthExtra + healthMultiplier * static_cast<float>(baseMaxHealth)));
}

// Multiplies the present scale, so calls add up: from 1, applying 1.5 twice gives 2.25.
void SimpleEnemy::ApplySpeedScale(float speedScale) { SetSpeedScale(SpeedScale() * speedScale); }

// The gun keeps its own colour: enemy bullets are coloured by their templates.
void SimpleEnemy::SwitchColor(EHitType color) {
    if (!damageTaker_) return;
    damageTaker_->SetHitType(color);
    if (healthUI) healthUI->SetUnitColor(color);
    const bool black = IsBlack(color);
    // Exactly one of the two visuals is active after a switch, if both are set.
    if (blackColorVisualRef) blackColorVisualRef->SetActive(black);
    if (whiteColorVisualRef) whiteColorVisualRef->SetActive(!black);
}

// A level outside the list uses the nearest entry: with three entries, level 5 reads the third and
// -1 the first. An empty list gives the default definition, whose volley count of 0 means no
// shooting.
EnemyShootLevelDef SimpleEnemy::CurrentShootLevelDef() const {
    if (shootLevelDefs.empty()) return {};
    const int last = static_cast<int>(shootLevelDefs.size()) - 1;
    return shootLevelDefs[static_cast<std::size_t>(std::clamp(currentShootLevel_, 0, last))];
}

// The schedule is looked up afresh at every step, so a new shoot level takes
// effect at the next one.
engine::Routine SimpleEnemy::Shoot() {
    if (!bulletSpawner) co_return;
    engine::Random& random = GetEngine().GetRandom();
    // Drawn once, before the first wait. An enemy that fails it stays silent for good, even if its
    // shoot level rises later.
    if (random.Value() > CurrentShootLevelDef().canShootChance) co_return;
    co_await engine::WaitSeconds{random.Range(0.0f, ShootInitialDelayMax())};
    // The count carries over between levels: after 2 volleys, a new level with a maximum of 5
    // leaves 3 more, and one with 2 ends the routine.
    for (int fired = 0; fired < CurrentShootLevelDef().maxShootCount; ++fired) {
        // Checked again after each wait, since the gun may have gone in the meantime.
        if (!bulletSpawner) co_return;
        bulletSpawner->SpawnBullet();
        const engine::Vec2 pause = CurrentShootLevelDef().shootIntervalRange;
        co_await engine::WaitSeconds{random.Range(pause.x, pause.y)};
    }
}

// Reads the health from the damage taker instead of using the event's amount, so the taker must
// have lowered it before raising the event.
void SimpleEnemy::DamageTaken() {
    const int health = damageTaker_->Health();
    if (healthUI) {
        healthUI->SetCurrentHealth(health);
        healthUI->SetTargetAlpha(1);
    }
    // The flag keeps further hits on a dead enemy from paying its rewards again.
    if (isAlive_ && health <= 0) Die();
}

// The alive flag is cleared before died is raised, so a listener that deals more damage to this
// enemy cannot start a second death through DamageTaken.
void SimpleEnemy::Die() {
    isAlive_ = false;
    died.Raise();
    if (damageTaker_) damageTaker_->damageTaken.Unsubscribe(damageTakenSubscription_);
    if (PlayerStats* stats = RunPlayerStats()) {
        stats->AddExperience(worthEx);
        stats->SetDestroyedEnemies(stats->DestroyedEnemies() + 1);
    }
    // Done before the destroy request, while the enemy's object and colour can still be read.
    LeaveDieEffect(*this, "SimpleEnemy", HitType(), dieEffectWhite.Get(), dieEffectBlack.Get());
    GetEngine().Destroy(GetGameObject());
}


EHitType SimpleEnemy::HitType() const { return damageTaker_ ? damageTaker_->HitType() : EHitType::White; }

// Skips Die, so this path pays no experience, counts no kill and leaves no die effect.
void SimpleEnemy::DestroySource() { GetEngine().Destroy(GetGameObject()); }

// Only the player's ship is hurt by contact. For other damage takers the enemy deals nothing and
// survives; against the ship, selfDestroyWhenHitPlayer decides whether it does.
DamageResult SimpleEnemy::GetDamageResultTo(const IDamageTaker& damageTaker) const {
    if (dynamic_cast<const PlayerAirplane*>(&damageTaker)) {
        return {.dealDamage = true, .sourceSurvives = !selfDestroyWhenHitPlayer};
    }
    return {.dealDamage = false, .sourceSurvives = true};
}

// A body that is already on its way out hurts nobody.
void SimpleEnemy::OnTriggerEnter(engine::Collider& other) {
    if (GetGameObject().IsBeingDestroyed()) return;
    // Any damage taker gets this far; GetDamageResultTo sorts out those that are not the player.
    if (auto* taker = other.GetGameObject().GetComponent<IDamageTaker>())
        DamageSourceBase::ResolveDamage(*this, *taker);
}

// The shoot level and alive flag are registered through their accessors, the rest of the data
// directly as fields.
void SimpleEnemy::Reflect(engine::TypeBuilder<SimpleEnemy>& type) {
    type.Name("SimpleEnemy")
        .Base<UnitBase>()
        .Field("whiteColorVisualRef", &SimpleEnemy::whiteColorVisualRef)
        .Field("blackColorVisualRef", &SimpleEnemy::blackColorVisualRef)
        .Field("dieEffectWhite", &SimpleEnemy::dieEffectWhite)
        .Field("dieEffectBlack", &SimpleEnemy::dieEffectBlack)
        .Field("healthUI", &SimpleEnemy::healthUI)
        .Field("bulletSpawner", &SimpleEnemy::bulletSpawner)
        .Field("worthEx", &SimpleEnemy::worthEx)
        .Field("shootLevelDefs", &SimpleEnemy::shootLevelDefs)
        .Field("healthMultiplier", &SimpleEnemy::healthMultiplier)
        .Field("healthExtra", &SimpleEnemy::healthExtra)
        .Field("selfDestroyWhenHitPlayer", &SimpleEnemy::selfDestroyWhenHitPlayer)
        .Property(
            "CurrentShootLevel", [](const SimpleEnemy& enemy) { return enemy.CurrentShootLevel(); },
            [](SimpleEnemy& enemy, int level) { enemy.SetCurrentShootLevel(level); })
        .Property(
            "IsAlive", [](const SimpleEnemy& enemy) { return enemy.IsAlive(); },
            [](SimpleEnemy& enemy, bool alive) { enemy.SetIsAlive(alive); })
        .Operation("SwitchColor", &SimpleEnemy::SwitchColor)
        .Operation("InitializeHealth", &SimpleEnemy::InitializeHealth)
        .Operation("InitializeHealthWithBaseMaxHealth", &SimpleEnemy::InitializeHealthWithBaseMaxHealth)
        .Operation("ApplySpeedScale", &SimpleEnemy::ApplySpeedScale)
        .Operation("Die", &SimpleEnemy::Die);
}

}  // namespace game
