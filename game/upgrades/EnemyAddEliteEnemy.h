#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

// Unlocks an elite enemy: adds its template to the world's elite-enemy generator,
// so that spawners drawing from that generator can bring it from then on.
// Applicable until the template is there.
class EnemyAddEliteEnemy final : public WorldModifierBase {
public:
    engine::Ref<engine::GameObject> prefab;  // an enemy template

    // Without a template or a generator there is nothing to add or to add to.
    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

    // A missing template is reported; such a modifier is never applicable.
    void OnValidate(engine::AssetValidation& validation) override;

    static void Reflect(engine::TypeBuilder<EnemyAddEliteEnemy>& type);
};

}  // namespace game
