#pragma once

#include "engine/math/Vec3.h"

#include <optional>

namespace game {

class GameSettings;
class GameWorld;
class PlayerAirplane;
class PlayerStats;
struct GameWorldNumerics;

// What enemies and spawners reach through the run root. Each is none while no
// run is open or the run lacks that part.
PlayerAirplane* RunShip();
GameWorld* RunWorld();
GameSettings* RunSettings();
PlayerStats* RunPlayerStats();
GameWorldNumerics* RunWorldNumerics();
// The run's numerics, or the starting numbers while no run is open.
const GameWorldNumerics& RunWorldNumericsOrDefaults();
std::optional<engine::Vec3> RunCameraPosition();

}  // namespace game
