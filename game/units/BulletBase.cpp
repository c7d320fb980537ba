#include "game/units/BulletBase.h"

#include "engine/Engine.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/BulletAutoEnemyFollowing.h"
#include "game/units/IDamageTaker.h"
#include "game/units/UnitBase.h"

namespace game {

void BulletBase::SetBulletStats(const game::BulletStats& value) {
    bulletStats = value;
    damage = value.damage;
    if (auto* homing = GetComponent<BulletAutoEnemyFollowing>()) homing->turnSpeed = value.autoTurnSpeed;
}

// Bullets judge by the plain colour rule; what they add is what happens after a harmless collision.
DamageResult BulletBase::GetDamageResultTo(const IDamageTaker& damageTaker) const {
    return DamageSourceBase::GetDamageResultTo(damageTaker);
}

void BulletBase::ResolveDamageTrigger(IDamageTaker& damageTaker, engine::Collider&) {
    ResolveDamage(*this, damageTaker);
    GetEngine().GetLog().Warning("Bullet hit a trigger. Handled by default logic.");
}

// A zero-damage taker is hit but behaves like a same-coloured one for the bullet.
void BulletBase::ResolveDamageCollision(IDamageTaker& damageTaker, const engine::Collision& collision) {
    if (!GetDamageResultTo(damageTaker).dealDamage) return HandleBulletHitSameColor(collision);
    if (HasTag(damageTaker.UnitTag(), UnitTag::TakeZeroDamage)) {
        damageTaker.TakeDamage(0);
        return HandleBulletHitSameColor(collision);
    }
    damageTaker.TakeDamage(damage);
    DestroySource();
}

void BulletBase::HandleBulletHitSameColor(const engine::Collision& collision) {
    switch (BulletStats().sameColorBehaviour) {
        case BulletModeSameColor::Destroy:
            DestroySource();
            break;
        case BulletModeSameColor::GoThrough:
            break;
        case BulletModeSameColor::Bounce:
            Bounce(collision);
            break;
    }
}

// The normal's sign does not matter for a reflection. A report without contact
// points still carries the contact's normal; an unused contact slot holds none.
void BulletBase::Bounce(const engine::Collision& collision) {
    auto* unit = GetComponent<UnitBase>();
    if (!unit) return;
    const engine::Vec2 normal = collision.contactCount > 0 ? collision.contacts[0].normal : collision.normal;
    const engine::Vec2 reflected = engine::Reflect(unit->UnitMoveSpeedScale, normal);
    unit->SetWorldVelocity(reflected);
    unit->SetForward(engine::Normalized(reflected));
}

void BulletBase::Reflect(engine::TypeBuilder<BulletBase>& type) {
    type.Name("BulletBase").Base<DamageSourceBase>().Field("defaultBulletStats", &BulletBase::defaultBulletStats);
}

}  // namespace game
