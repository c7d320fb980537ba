#pragma once

#include "engine/core/HierarchyOrder.h"
#include "engine/math/Vec2.h"
#include "game/core/EHitType.h"

#include <cstdint>
#include <vector>

namespace engine {
class Component;
class Scene;
}  // namespace engine

namespace game {

class PlayerAirplane;

// What the autopilot sees of the enemy side in one frame, as a player sees it on screen.
struct Surroundings {
    struct Sighting {
        engine::Vec2 position;
        EHitType colour;
        bool harmful;  // would hurt the ship in its colour now
    };

    engine::Vec2 shipPosition;
    std::vector<Sighting> sources;  // bullets and bodies closer than the radius asked for
    std::vector<Sighting> enemies;  // what the ship's bullets can damage, anywhere

    // Whatever lies farther from the ship than `sourceRadius` cannot hurt it soon nor
    // decide its colour, so it is not asked how it would hit.
    static Surroundings Survey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius);
    // The same survey into the lists kept from the last one, so that a survey every frame
    // allocates nothing once they have grown.
    void Resurvey(const engine::Scene& scene, const PlayerAirplane& ship, float sourceRadius);

private:
    // How the last survey of a kind read its record of live components: those it passed over,
    // then those it spotted, in the scene's order. That order changes little from frame to
    // frame, and the sort takes about one comparison per item for a list in it already. Only a
    // hint: a record that changed since is read afresh.
    struct Reading {
        std::vector<engine::Component*> live;  // the record as it was then
        std::vector<std::uint32_t> order;      // places in it
    };
    struct Spotted {
        engine::HierarchyOrder::Place place;
        Sighting sighting;
        std::uint32_t inRecord;
    };

    template <class T, class Wanted, class Sight>
    void SpotEnemySide(const engine::Scene& scene, Wanted wanted, Sight sight, Reading& reading,
                       std::vector<Sighting>& seen);

    std::vector<Spotted> spotted_;
    Reading sourceReading_;
    Reading takerReading_;
};

}  // namespace game
