/*
 * Records a ship's deaths and revives through its two events. Watch subscribes, a death event runs
 * a physics query around the ship to name the nearest harmful object, and a revive event only adds
 * to a count. The subscriptions capture this object, so they are removed before another ship is
 * taken and on destruction.
 */
#include "game/autopilot/DeathWatch.h"

#include "engine/Engine.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeAabb.h"
#include "game/bosses/Boss.h"
#include "game/player/PlayerAirplane.h"
#include "game/units/IDamageSource.h"

#include <array>
#include <span>

namespace game {

namespace {

// A boss is named as a whole, whichever of its elements struck; anything else by its own
// object, which carries its template's name.
std::string NameOf(const engine::GameObject& source) {
    if (const Boss* boss = source.GetComponentInParent<Boss>()) return boss->GetGameObject().GetName();
    return source.GetName();
}

const IDamageSource* HarmfulSource(const engine::GameObject& object, const PlayerAirplane& ship) {
    for (const auto& component : object.Components()) {
        // One object may carry several damage sources; the first that is enabled, on the monsters'
        // side and able to damage this ship now is enough.
        const auto* source = engine::ComponentCast<IDamageSource>::From(*component);
        if (source && component->IsEnabled() && source->UnitCamp() == EUnitCamp::Monster &&
            source->GetDamageResultTo(ship).dealDamage)
            return source;
    }
    return nullptr;
}

// The harmful thing closest to the ship among those its collider touched in the last step.
std::string KillerOf(const PlayerAirplane& ship) {
    const auto* collider = ship.GetGameObject().GetComponent<engine::Collider>();
    if (!collider) return "unknown";
    const engine::ShapeAabb bounds = engine::AabbOf(collider->PlacedShape());
    const engine::Vec2 centre = (bounds.min + bounds.max) * 0.5f;
    // Half the box's diagonal, so the circle encloses the whole box: a box 6 by 8 gives a radius
    // of 5.
    const float radius = engine::Length(bounds.max - centre);
    std::array<engine::Collider*, 32> touching{};
    const std::size_t count = ship.GetEngine().Physics().OverlapCircle(centre, radius, {}, touching);
    std::string killer = "unknown";
    float nearest = 0;
    for (engine::Collider* other : std::span(touching).first(count)) {
        const engine::GameObject& object = other->GetGameObject();
        if (&object == &ship.GetGameObject() || !HarmfulSource(object, ship)) continue;
        const engine::Vec3 at = object.GetTransform().Position();
        const float distance = engine::Length(engine::Vec2{at.x, at.y} - centre);
        // The first find must be accepted by the "unknown" test, since nearest starts at 0 and no
        // distance is below that. Equal distances keep the earlier find.
        if (killer == "unknown" || distance < nearest) {
            killer = NameOf(object);
            nearest = distance;
        }
    }
    return killer;
}

}  // namespace

DeathWatch::~DeathWatch() { StopWatching(); }

void DeathWatch::Watch(PlayerAirplane& ship) {
    // AutopilotRun calls this every frame; without this return each call would subscribe again.
    if (ship_.Get() == &ship) return;
    StopWatching();
    ship_ = &ship;
    diedSubscription_ = ship.died.Subscribe([this] {
        if (const PlayerAirplane* watched = ship_.Get()) OnDied(*watched);
    });
    revivedSubscription_ = ship.revived.Subscribe([this] { ++revives_; });
}

void DeathWatch::StopWatching() {
    // The ids belong to this ship's events, so they are removed before the reference is cleared.
    if (PlayerAirplane* ship = ship_.Get()) {
        ship->died.Unsubscribe(diedSubscription_);
        ship->revived.Unsubscribe(revivedSubscription_);
    }
    ship_.Reset();
}

// An "unknown" killer is stored too, because Deaths() is the length of this list.
void DeathWatch::OnDied(const PlayerAirplane& ship) { causes_.push_back(KillerOf(ship)); }

}  // namespace game
