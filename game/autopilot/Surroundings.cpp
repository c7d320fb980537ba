#include "game/autopilot/Surroundings.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/IDamageSource.h"
#include "game/units/IDamageTaker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace game {

namespace {

engine::Vec2 PlanarPosition(const engine::GameObject& object) {
    const engine::Vec3 position = object.GetTransform().Position();
    return {position.x, position.y};
}

}  // namespace

// What `sight` makes of the live components of kind T on the enemies' side at places `wanted`
// accepts, in the order the survey used to meet them walking the scene from a stack: among
// equally near ones the first seen wins, so that order is part of every decision. Whatever
// order the record is read in, the sort's order is the scene's, one for any two components.
template <class T, class Wanted, class Sight>
void Surroundings::SpotEnemySide(const engine::Scene& scene, Wanted wanted, Sight sight, Reading& reading,
                                 std::vector<Sighting>& seen) {
    const auto live = scene.LiveComponents<T>();
    if (!std::equal(live.begin(), live.end(), reading.live.begin(), reading.live.end())) {
        reading.live.assign(live.begin(), live.end());
        reading.order.resize(live.size());
        // Latest first, as the walk met them: the newest are then nearly in place.
        std::iota(reading.order.rbegin(), reading.order.rend(), std::uint32_t{0});
    }
    spotted_.clear();
    // Those passed over keep their turn at the front, in the order they were read.
    std::size_t passedOver = 0;
    for (const std::uint32_t inRecord : reading.order) {
        const engine::Component& component = *live[inRecord];
        const engine::GameObject& object = component.GetGameObject();
        const engine::Vec2 position = PlanarPosition(object);
        if (wanted(position) && !object.IsBeingDestroyed()) {
            const T* unit = engine::ComponentCast<T>::From(component);
            if (unit && unit->UnitCamp() == EUnitCamp::Monster) {
                spotted_.push_back({engine::HierarchyOrder::PlaceOf(component), sight(*unit, position), inRecord});
                continue;
            }
        }
        reading.order[passedOver++] = inRecord;
    }
    engine::HierarchyOrder(engine::SiblingOrder::LastToFirst)
        .Sort(spotted_.begin(), spotted_.end(),
              [](const Spotted& spotted) -> const engine::HierarchyOrder::Place& { return spotted.place; });
    const std::size_t count = spotted_.size();
    seen.resize(count);
    reading.order.resize(passedOver + count);
    for (std::size_t index = 0; index < count; ++index) {
        seen[index] = spotted_[index].sighting;
        reading.order[passedOver + index] = spotted_[index].inRecord;
    }
}

Surroundings Surroundings::Survey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    Surroundings seen;
    seen.Resurvey(scene, ship, sourceRadius);
    return seen;
}

void Surroundings::Resurvey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius) {
    shipPosition = PlanarPosition(ship.GetGameObject());
    SpotEnemySide<IDamageSource>(
        scene, [&](engine::Vec2 position) { return engine::Length(position - shipPosition) < sourceRadius; },
        [&](const IDamageSource& source, engine::Vec2 position) {
            return Sighting{position, source.HitType(), source.GetDamageResultTo(ship).dealDamage};
        },
        sourceReading_, sources);
    SpotEnemySide<IDamageTaker>(
        scene, [](engine::Vec2) { return true; },
        [](const IDamageTaker& taker, engine::Vec2 position) {
            return Sighting{position, taker.HitType(), false};
        },
        takerReading_, enemies);
}

}  // namespace game
