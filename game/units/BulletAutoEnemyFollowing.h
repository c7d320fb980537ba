#pragma once

#include "engine/core/Ref.h"
#include "game/units/AutoTargetFollowingBase.h"

namespace game {

class BulletBase;

// The homing that bullets carry: it chases only takers that the bullet could
// damage. Needs a BulletBase on the same object.
class BulletAutoEnemyFollowing : public AutoTargetFollowingBase {
public:
    void OnCreate() override;

    static void Reflect(engine::TypeBuilder<BulletAutoEnemyFollowing>& type);

protected:
    bool IsTargetOk(const engine::Collider& collider) const override;

private:
    engine::Ref<BulletBase> bullet;
};

}  // namespace game
