#pragma once

#include "game/autopilot/RunReport.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class PilotProfile;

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

    // `ship` is the menu's ship to choose. The outcome is "locked" when the menu refuses it.
    // Without a profile the pilot is the perfect one.
    static RunReport Play(engine::Engine& engine, std::uint64_t seed, const Limits& limits, std::size_t ship = 0,
                          const PilotProfile* profile = nullptr);

    // Writes the loaded content's save file as a player's who has won one run, the condition
    // for every ship of the menu, and its settings file with every tip seen; before the first
    // scene opens, in a data directory of the run's own. False when the content has no save
    // file or a file cannot be written.
    static bool UnlockEveryShip(engine::Engine& engine);
    static bool SeeEveryTip(engine::Engine& engine);
    // The names of the ships the menu offers, in its order, once the first scene is open.
    static std::vector<std::string> ShipNames(engine::Engine& engine);
};

}  // namespace game
