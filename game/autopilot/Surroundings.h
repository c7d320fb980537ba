#pragma once

#include "engine/math/Vec2.h"
#include "game/core/EHitType.h"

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
    struct Spotted {
        const engine::Component* component;
        engine::Vec2 position;
    };

    template <class T, class Wanted>
    void SpotEnemySide(const engine::Scene& scene, Wanted wanted, std::vector<const engine::Component*>& lastOrder);
    void PutInLastOrder(const std::vector<const engine::Component*>& lastOrder);

    std::vector<Spotted> spotted_;
    std::vector<Spotted> reordered_;
    // What the last survey spotted of each kind, in the scene's order. Only a hint for the
    // sort: the components may be gone since.
    std::vector<const engine::Component*> lastSources_;
    std::vector<const engine::Component*> lastEnemies_;
};

}  // namespace game
