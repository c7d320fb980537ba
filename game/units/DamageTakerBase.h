#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/units/IDamageTaker.h"

namespace game {

// A health pool that subtracts whatever it is given; its owner decides when it dies.
class DamageTakerBase : public engine::Behaviour, public IDamageTaker {
public:
    EHitType hitType = EHitType::White;
    EUnitCamp unitCamp = EUnitCamp::Player;
    game::UnitTag unitTag = game::UnitTag::None;
    // The damage of the hit, raised after every TakeDamage, also for 0.
    engine::Event<int> damageTaken;
    // New health minus old health.
    engine::Event<int> healthChanged;

    int Health() const { return health; }
    void SetHealth(int value);
    void SetHitType(EHitType value) { hitType = value; }

    EUnitCamp UnitCamp() const override { return unitCamp; }
    EHitType HitType() const override { return hitType; }
    game::UnitTag UnitTag() const override { return unitTag; }
    void TakeDamage(int damage) override;

    static void Reflect(engine::TypeBuilder<DamageTakerBase>& type);

private:
    int health = 1;
};

}  // namespace game
