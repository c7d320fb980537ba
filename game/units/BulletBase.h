#pragma once

#include "game/units/BulletStats.h"
#include "game/units/DamageSourceBase.h"

#include <optional>

namespace game {

// A damage source that flies: on a collision that deals no damage it is
// absorbed, passes through or bounces, as its stats say.
class BulletBase : public DamageSourceBase {
public:
    game::BulletStats defaultBulletStats;

    // The written stats if any, else the template's defaults.
    game::BulletStats BulletStats() const { return bulletStats.value_or(defaultBulletStats); }
    // Also takes over the damage and hands the turn speed to the bullet's homing.
    void SetBulletStats(const game::BulletStats& value);

    DamageResult GetDamageResultTo(const IDamageTaker& damageTaker) const override;

    static void Reflect(engine::TypeBuilder<BulletBase>& type);

protected:
    void ResolveDamageCollision(IDamageTaker& damageTaker, const engine::Collision& collision) override;
    void ResolveDamageTrigger(IDamageTaker& damageTaker, engine::Collider& collider) override;
    void HandleBulletHitSameColor(const engine::Collision& collision);

private:
    void Bounce(const engine::Collision& collision);

    std::optional<game::BulletStats> bulletStats;
};

}  // namespace game
