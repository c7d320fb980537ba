#include "game/autopilot/Surroundings.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/IDamageSource.h"
#include "game/units/IDamageTaker.h"

namespace game {

namespace {

engine::Vec2 PlanarPosition(const engine::GameObject& object) {
    const engine::Vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

struct Looker {
    const PlayerAirplane& ship;
    float sourceRadius;
    Surroundings& seen;

    void Look(const engine::GameObject& object) const {
        // Past the transform, which always comes first and is neither a source nor a taker.
        for (const auto& component : object.Components().subspan(1)) {
            if (!component->IsEnabled()) continue;
            if (const auto* source = engine::ComponentCast<IDamageSource>::From(*component);
                source && source->UnitCamp() == EUnitCamp::Monster) {
                LookAtSource(object, *source);
            }
            if (const auto* taker = engine::ComponentCast<IDamageTaker>::From(*component);
                taker && taker->UnitCamp() == EUnitCamp::Monster) {
                seen.enemies.push_back({PlanarPosition(object), taker->HitType(), false});
            }
        }
    }

    void LookAtSource(const engine::GameObject& object, const IDamageSource& source) const {
        const engine::Vec2 position = PlanarPosition(object);
        if (!(engine::Length(position - seen.shipPosition) < sourceRadius)) return;
        seen.sources.push_back({position, source.HitType(), source.GetDamageResultTo(ship).dealDamage});
    }
};

}  // namespace

Surroundings Surroundings::Survey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    Surroundings seen;
    seen.shipPosition = PlanarPosition(ship.GetGameObject());
    const Looker looker{ship, sourceRadius, seen};
    std::vector<const engine::Transform*> pending;
    for (const engine::GameObject* root : scene.Roots()) pending.push_back(&root->GetTransform());
    while (!pending.empty()) {
        const engine::Transform* node = pending.back();
        pending.pop_back();
        const engine::GameObject& object = node->GetGameObject();
        // Reached only through parents that are not on their way out, so only its own destroy call counts.
        if (!object.IsActiveInHierarchy() || object.IsDestroyRequested()) continue;
        looker.Look(object);
        for (const engine::Transform* child : node->Children()) pending.push_back(child);
    }
    return seen;
}

}  // namespace game
