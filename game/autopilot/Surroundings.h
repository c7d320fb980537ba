#pragma once

#include "engine/math/Vec2.h"
#include "game/core/EHitType.h"

#include <vector>

namespace engine {
class Scene;
}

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
};

}  // namespace game
