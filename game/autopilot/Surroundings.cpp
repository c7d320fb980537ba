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

void Look(const engine::GameObject& object, const PlayerAirplane& ship, Surroundings& seen) {
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* source = engine::ComponentCast<IDamageSource>::From(*component);
            source && source->UnitCamp() == EUnitCamp::Monster) {
            seen.sources.push_back(
                {PlanarPosition(object), source->HitType(), source->GetDamageResultTo(ship).dealDamage});
        }
        if (const auto* taker = engine::ComponentCast<IDamageTaker>::From(*component);
            taker && taker->UnitCamp() == EUnitCamp::Monster) {
            seen.enemies.push_back({PlanarPosition(object), taker->HitType(), false});
        }
    }
}

}  // namespace

Surroundings Surroundings::Survey(const engine::Scene& scene, const PlayerAirplane& ship) {
    Surroundings seen;
    seen.shipPosition = PlanarPosition(ship.GetGameObject());
    std::vector<const engine::Transform*> pending;
    for (const engine::GameObject* root : scene.Roots()) pending.push_back(&root->GetTransform());
    while (!pending.empty()) {
        const engine::Transform* node = pending.back();
        pending.pop_back();
        const engine::GameObject& object = node->GetGameObject();
        if (!object.IsActiveInHierarchy() || object.IsBeingDestroyed()) continue;
        Look(object, ship, seen);
        for (const engine::Transform* child : node->Children()) pending.push_back(child);
    }
    return seen;
}

}  // namespace game
