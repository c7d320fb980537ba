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

}  // namespace

// The live components of kind T on the enemies' side at places `wanted` accepts, in the order
// the survey used to meet them walking the scene from a stack: among equally near ones the
// first seen wins, so that order is part of every decision.
template <class T, class Wanted>
void Surroundings::SpotEnemySide(const engine::Scene& scene, Wanted wanted,
                                 std::vector<const engine::Component*>& lastOrder) {
    const auto live = scene.LiveComponents<T>();
    spotted_.clear();
    // Latest first, as the walk met them: the newest are then nearly in place.
    for (auto each = live.rbegin(); each != live.rend(); ++each) {
        const engine::Component* component = *each;
        const engine::GameObject& object = component->GetGameObject();
        if (engine::ComponentCast<T>::From(*component)->UnitCamp() != EUnitCamp::Monster || object.IsBeingDestroyed())
            continue;
        const engine::Vec2 position = PlanarPosition(object);
        if (wanted(position)) spotted_.push_back({component, position});
    }
    // The scene's order changes little from frame to frame, and the sort takes about one
    // comparison per item for a list in its order already. Whatever order it starts from, the
    // sort's order is the scene's, one for any two components.
    PutInLastOrder(lastOrder);
    engine::HierarchyOrder(engine::SiblingOrder::LastToFirst)
        .Sort(spotted_.begin(), spotted_.end(),
              [](const Spotted& spotted) -> const engine::Component& { return *spotted.component; });
    lastOrder.clear();
    for (const Spotted& spotted : spotted_) lastOrder.push_back(spotted.component);
}

// Those spotted last time first, in that order, then the others as they came. Each is looked
// for from where the one before it was found: the two orders mostly run alike.
void Surroundings::PutInLastOrder(const std::vector<const engine::Component*>& lastOrder) {
    reordered_.clear();
    auto from = spotted_.begin();
    for (const engine::Component* component : lastOrder) {
        const auto same = [&](const Spotted& spotted) { return spotted.component == component; };
        auto found = std::find_if(from, spotted_.end(), same);
        if (found == spotted_.end()) {
            found = std::find_if(spotted_.begin(), from, same);
            if (found == from) continue;  // gone since
        }
        reordered_.push_back(*found);
        found->component = nullptr;
        from = std::next(found);
    }
    for (const Spotted& spotted : spotted_) {
        if (spotted.component) reordered_.push_back(spotted);
    }
    spotted_.swap(reordered_);
}

Surroundings Surroundings::Survey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    Surroundings seen;
    seen.Resurvey(scene, ship, sourceRadius);
    return seen;
}

void Surroundings::Resurvey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    shipPosition = PlanarPosition(ship.GetGameObject());
    const auto near = [&](engine::Vec2 position) { return engine::Length(position - shipPosition) < sourceRadius; };
    SpotEnemySide<IDamageSource>(scene, near, lastSources_);
    sources.clear();
    for (const Spotted& spotted : spotted_) {
        const auto& source = *engine::ComponentCast<IDamageSource>::From(*spotted.component);
        sources.push_back({spotted.position, source.HitType(), source.GetDamageResultTo(ship).dealDamage});
    }
    SpotEnemySide<IDamageTaker>(scene, [](engine::Vec2) { return true; }, lastEnemies_);
    enemies.clear();
    for (const Spotted& spotted : spotted_) {
        const auto& taker = *engine::ComponentCast<IDamageTaker>::From(*spotted.component);
        enemies.push_back({spotted.position, taker.HitType(), false});
    }
}

}  // namespace game
