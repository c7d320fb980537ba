#pragma once

#include "game/core/EHitType.h"
#include "game/core/EUnitCamp.h"
#include "game/core/UnitTag.h"

namespace game {

// Anything that can be hurt. It never judges a hit: the source has already
// decided that the hit counts.
class IDamageTaker {
public:
    virtual ~IDamageTaker() = default;

    virtual EUnitCamp UnitCamp() const = 0;
    virtual EHitType HitType() const = 0;
    virtual game::UnitTag UnitTag() const = 0;
    virtual void TakeDamage(int damage) = 0;
};

}  // namespace game
