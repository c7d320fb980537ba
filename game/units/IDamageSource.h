#pragma once

#include "game/core/EHitType.h"
#include "game/core/EUnitCamp.h"
#include "game/units/DamageResult.h"

namespace game {

class IDamageTaker;

// Anything that hurts on contact. The source alone decides what a contact does.
class IDamageSource {
public:
    virtual ~IDamageSource() = default;

    virtual EUnitCamp UnitCamp() const = 0;
    virtual EHitType HitType() const = 0;
    virtual int GetDamage() const = 0;
    // Removes the source after a contact that it does not survive.
    virtual void DestroySource() = 0;
    virtual DamageResult GetDamageResultTo(const IDamageTaker& damageTaker) const = 0;
};

}  // namespace game
