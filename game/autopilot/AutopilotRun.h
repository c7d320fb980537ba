#pragma once

#include "game/autopilot/RunReport.h"

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// Plays one whole run with the autopilot, from whatever scene is open (normally the
// first): frames of a sixtieth of a second, as fast as the machine allows. The run
// ends when its scene is left (a win if the ship was alive then), when the ship has
// stayed dead for a while (time for a revive), when nothing has progressed for a
// while (stuck), or at the time limit.
class AutopilotRun {
public:
    struct Limits {
        double maxGameSeconds = 3600;
        // Frame time (not game time, which a paused panel stops) without progress.
        double stuckSeconds = 120;
        // Frame time a dead ship is given to come back.
        double deadSeconds = 40;
    };

    static constexpr double kFrameTime = 1.0 / 60;

    static RunReport Play(engine::Engine& engine, std::uint64_t seed, const Limits& limits);
};

}  // namespace game
