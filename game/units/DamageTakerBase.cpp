/*
 * Keeps a health value and announces its changes. TakeDamage works through SetHealth, so a hit
 * that changes health raises healthChanged first and damageTaken second.
 */
#include "game/units/DamageTakerBase.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void DamageTakerBase::SetHealth(int value) {
    if (value == health) return;
    const int old = health;
    // Stored before the event, so listeners already read the new health; going from 5 to 3 raises
    // -2.
    health = value;
    healthChanged.Raise(value - old);
}

void DamageTakerBase::TakeDamage(int damage) {
    // There is no floor: 1 health less 3 damage leaves -2.
    SetHealth(health - damage);
    damageTaken.Raise(damage);
}

void DamageTakerBase::Reflect(engine::TypeBuilder<DamageTakerBase>& type) {
    // The health field binds the member itself and raises nothing, while the Health property goes
    // through SetHealth.
    type.Name("DamageTakerBase")
        .Base<engine::Behaviour>()
        .Field("hitType", &DamageTakerBase::hitType)
        .Field("unitCamp", &DamageTakerBase::unitCamp)
        .Field("unitTag", &DamageTakerBase::unitTag)
        .Field("health", &DamageTakerBase::health)
        .Property(
            "Health", [](const DamageTakerBase& taker) { return taker.Health(); },
            [](DamageTakerBase& taker, int value) { taker.SetHealth(value); })
        .Property(
            "HitType", [](const DamageTakerBase& taker) { return taker.HitType(); },
            [](DamageTakerBase& taker, EHitType value) { taker.SetHitType(value); });
}

}  // namespace game
