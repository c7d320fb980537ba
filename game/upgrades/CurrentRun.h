#pragma once

#include <functional>

namespace game {

class GameSettings;
class GameWorld;
class PlayerAirplane;

// What an upgrade works on: the ship and the world of the current run.
struct RunTargets {
    PlayerAirplane* ship = nullptr;
    GameWorld* world = nullptr;

    // Both of the current run, or both none outside a run (or in a run without them).
    static RunTargets Current();
    bool Complete() const { return ship && world; }
};

// Outside a run everything is selectable; in a run, what is applicable to its ship and world.
bool SelectableInCurrentRun(const std::function<bool(const PlayerAirplane&, const GameWorld&)>& isApplicable);

// The current run's tuning; outside a run, the tuning's defaults, so that a cap is
// never read from nothing.
const GameSettings& CurrentRunSettings();

}  // namespace game
