#include "game/autopilot/Surroundings.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/IDamageSource.h"
#include "game/units/IDamageTaker.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

engine::Vec2 PlanarPosition(const engine::GameObject& object) {
    const engine::Vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

// The live components of kind T on the enemies' side, in the order the survey used to meet
// them walking the scene from a stack (SiblingOrder::LastToFirst): among equally near
// ones the first seen wins, so that order is part of every decision.
template <class T>
std::vector<const engine::Component*> EnemySide(const engine::Scene& scene) {
    std::vector<const engine::Component*> found;
    for (const engine::Component* component : scene.LiveComponents<T>()) {
        if (component->GetGameObject().IsBeingDestroyed()) continue;
        if (engine::ComponentCast<T>::From(*component)->UnitCamp() == EUnitCamp::Monster) found.push_back(component);
    }
    std::sort(found.begin(), found.end(), engine::HierarchyOrder(engine::SiblingOrder::LastToFirst));
    return found;
}

}  // namespace

Surroundings Surroundings::Survey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    Surroundings seen;
    seen.shipPosition = PlanarPosition(ship.GetGameObject());
    for (const engine::Component* component : EnemySide<IDamageSource>(scene)) {
        const engine::Vec2 position = PlanarPosition(component->GetGameObject());
        if (!(engine::Length(position - seen.shipPosition) < sourceRadius)) continue;
        const auto& source = *engine::ComponentCast<IDamageSource>::From(*component);
        seen.sources.push_back({position, source.HitType(), source.GetDamageResultTo(ship).dealDamage});
    }
    for (const engine::Component* component : EnemySide<IDamageTaker>(scene)) {
        const auto& taker = *engine::ComponentCast<IDamageTaker>::From(*component);
        seen.enemies.push_back({PlanarPosition(component->GetGameObject()), taker.HitType(), false});
    }
    return seen;
}

}  // namespace game
