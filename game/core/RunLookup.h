#pragma once

#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

#include <functional>
#include <optional>

namespace engine {
class Camera;
}

namespace game {

class CameraController;
class GameApp;
class GameGui;
class GameSettings;
class GameWorld;
class PlayerAirplane;
class PlayerStats;
struct GameWorldNumerics;

// The one place where the game reads the current run's shared objects, all through the
// run root (GameApp::instance). Each is none while no run is open or the run lacks that part.
GameApp* RunRoot();
PlayerAirplane* RunShip();
PlayerStats* RunPlayerStats();
GameWorld* RunWorld();
GameWorldNumerics* RunWorldNumerics();
GameSettings* RunSettings();
CameraController* RunCameraController();
engine::Camera* RunCamera();
std::optional<engine::Vec3> RunCameraPosition();
GameGui* RunGui();

// Outside a run there are no numbers to read and no cap to stay under: these hand out
// the starting numbers and the tuning's defaults instead.
const GameWorldNumerics& RunWorldNumericsOrDefaults();
const GameSettings& RunSettingsOrDefaults();

// What an upgrade works on: the run's ship and world, only when it has both.
struct RunTargets {
    PlayerAirplane& ship;
    GameWorld& world;
};
std::optional<RunTargets> RunShipAndWorld();

// Outside a run everything is selectable; in a run, what is applicable to its ship and world.
bool SelectableInCurrentRun(const std::function<bool(const PlayerAirplane&, const GameWorld&)>& isApplicable);

// The run's pause for a choice; outside a run there is nothing to pause and nothing is paused.
void SetRunPaused(bool paused);
// True while a choice or the player's pause holds the run.
bool IsRunPaused();
// Waits while a choice or the player's pause holds the run. Two triggers can be entered in
// one physics step: the second offer waits for the first choice to be made instead of
// replacing it.
engine::WaitUntil UntilNoChoiceIsOpen();

}  // namespace game
