#pragma once

#include "engine/core/Behaviour.h"
#include "game/units/IDamageSource.h"

namespace engine {
class Collider;
struct Collision;
}  // namespace engine

namespace game {

// A source that hurts by the colour rule: never its own side, the other side
// only when the colours differ, and used up by any touch of the other side.
class DamageSourceBase : public engine::Behaviour, public IDamageSource {
public:
    int damage = 0;
    // Spelled as the templates spell it. When set the source outlives every contact.
    bool nevenDestroy = false;
    EHitType hitType = EHitType::White;
    EUnitCamp unitCamp = EUnitCamp::Player;

    EUnitCamp UnitCamp() const override { return unitCamp; }
    EHitType HitType() const override { return hitType; }
    int GetDamage() const override { return damage; }
    void DestroySource() override;
    DamageResult GetDamageResultTo(const IDamageTaker& damageTaker) const override;

    // Applies one contact: damage first (0 for a zero-damage taker), then the source's removal.
    static void ResolveDamage(IDamageSource& source, IDamageTaker& damageTaker);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Reflect(engine::TypeBuilder<DamageSourceBase>& type);

protected:
    virtual void ResolveDamageCollision(IDamageTaker& damageTaker, const engine::Collision& collision);
    virtual void ResolveDamageTrigger(IDamageTaker& damageTaker, engine::Collider& collider);
};

}  // namespace game
