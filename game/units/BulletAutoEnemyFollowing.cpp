/*
 * Narrows the base class's search for the nearest target: the base calls the override here for
 * candidates that would be nearer, and each is judged by comparing its damage taker with this
 * object's bullet.
 */
#include "game/units/BulletAutoEnemyFollowing.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/BulletBase.h"
#include "game/units/IDamageTaker.h"

namespace game {

void BulletAutoEnemyFollowing::OnCreate() {
    // The base finds the turning component and resolves the filter; skipping it would leave the
    // bullet flying without any homing.
    AutoTargetFollowingBase::OnCreate();
    bullet = GetComponent<BulletBase>();
}

// Same-coloured and zero-damage takers are passed over even when they are nearer.
bool BulletAutoEnemyFollowing::IsTargetOk(const engine::Collider& collider) const {
    const BulletBase* own = bullet.Get();
    // Without a bullet there is nothing to compare with, so every candidate is refused.
    if (!own) return false;
    const IDamageTaker* taker = collider.ObjectComponent<IDamageTaker>();
    if (!taker) return false;
    const bool damageable = taker->HitType() != own->HitType() && taker->UnitCamp() != own->UnitCamp() &&
                            !HasTag(taker->UnitTag(), UnitTag::TakeZeroDamage);
    // The base's test still applies and keeps the bullet from chasing its own body.
    return damageable && AutoTargetFollowingBase::IsTargetOk(collider);
}

void BulletAutoEnemyFollowing::Reflect(engine::TypeBuilder<BulletAutoEnemyFollowing>& type) {
    type.Name("BulletAutoEnemyFollowing").Base<AutoTargetFollowingBase>();
}

}  // namespace game
