/*
 * Turns physics contacts into damage. Both enter callbacks look for a damage taker on the other
 * object and ignore the contact when there is none. Otherwise they go through a virtual hook,
 * where a derived source can react differently. The default hooks meet in ResolveDamage, which
 * asks the source for a verdict and then carries it out.
 */
#include "game/units/DamageSourceBase.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/units/IDamageTaker.h"

namespace game {

DamageResult DamageSourceBase::GetDamageResultTo(const IDamageTaker& damageTaker) const {
    // The camp is tested first, so colour plays no part among allies. Against the other camp, a
    // white source meeting a white taker deals nothing yet is used up.
    if (damageTaker.UnitCamp() == unitCamp) return {.dealDamage = false, .sourceSurvives = true};
    return {.dealDamage = damageTaker.HitType() != hitType, .sourceSurvives = false};
}

void DamageSourceBase::ResolveDamage(IDamageSource& source, IDamageTaker& damageTaker) {
    const DamageResult result = source.GetDamageResultTo(damageTaker);
    if (result.dealDamage) {
        // The call is made even with 0, so the taker still learns of the hit.
        damageTaker.TakeDamage(HasTag(damageTaker.UnitTag(), UnitTag::TakeZeroDamage) ? 0 : source.GetDamage());
    }
    if (!result.sourceSurvives) source.DestroySource();
}

void DamageSourceBase::DestroySource() {
    // The flag acts here and not in the verdict, which may therefore say the source does not
    // survive although it stays.
    if (!nevenDestroy) GetEngine().Destroy(GetGameObject());
}

void DamageSourceBase::OnTriggerEnter(engine::Collider& other) {
    if (auto* taker = other.GetGameObject().GetComponent<IDamageTaker>()) ResolveDamageTrigger(*taker, other);
}

void DamageSourceBase::OnCollisionEnter(const engine::Collision& collision) {
    if (auto* taker = collision.GetGameObject().GetComponent<IDamageTaker>()) ResolveDamageCollision(*taker, collision);
}

void DamageSourceBase::ResolveDamageCollision(IDamageTaker& damageTaker, const engine::Collision&) {
    ResolveDamage(*this, damageTaker);
}

void DamageSourceBase::ResolveDamageTrigger(IDamageTaker& damageTaker, engine::Collider&) {
    ResolveDamage(*this, damageTaker);
}

void DamageSourceBase::Reflect(engine::TypeBuilder<DamageSourceBase>& type) {
    type.Name("DamageSourceBase")
        .Base<engine::Behaviour>()
        .Field("damage", &DamageSourceBase::damage)
        .Field("nevenDestroy", &DamageSourceBase::nevenDestroy)
        .Field("hitType", &DamageSourceBase::hitType)
        .Field("unitCamp", &DamageSourceBase::unitCamp);
}

}  // namespace game
