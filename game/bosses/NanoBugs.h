#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/bosses/Boss.h"
#include "game/bosses/NanoBugShootLink.h"
#include "game/bosses/NanoBugsBossState.h"
#include "game/core/EHitType.h"

#include <vector>

namespace game {

// The swarm boss: many small elements in layers of alternating colour, the
// first colour drawn by the world's colour preferences. Guns hidden behind other
// elements open fire once those are dead, faster as the world raises the shoot
// level of the gun's colour. The swarm flies to an entry point fixed to the
// camera and then sweeps left and right until every element is dead. On the
// last boss of a run every element is tougher.
class NanoBugs final : public Boss {
public:
    std::vector<engine::Ref<engine::Transform>> layerRoots;  // every element below a root is of its layer
    std::vector<NanoBugShootLink> shootLinks;
    float shootLevelExtraShootRate = 0.7f;        // volleys per second per shoot level
    engine::Vec2 enterRelativePosition{0, 1.5f};  // in the camera's local coordinates
    int lastBossExtraHealth = 10;
    int elementTotalCount = 0;  // living elements
    NanoBugsBossState state = NanoBugsBossState::MoveIn;
    float moveSpeed = 0;  // world units per second
    engine::Vec3 moveDirection;

    void Init();

    void OnStart() override;
    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<NanoBugs>& type);

private:
    bool IsLastBoss() const;
    void InitLayer(const engine::Transform& root, EHitType color, bool lastBoss);
    void MoveIn();
    void SweepLeftRight();
    // Frees every gun whose blockers are all dead, at its colour's rate.
    void UpdateShoot();
    void ElementDied();
};

}  // namespace game
