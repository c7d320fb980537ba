#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameGui;
class GameWorld;
class PlayerAirplane;

// What the choice panels and triggers reach through the run root. Each is none
// while no run is open or the run lacks that part.
PlayerAirplane* RunShip();
GameWorld* RunWorld();
GameGui* RunGui();

// The run's pause; outside a run there is nothing to pause and nothing is paused.
void SetRunPaused(bool paused);
bool IsRunPaused();
// Waits while a choice holds the run paused. Only choice panels pause the run,
// and two triggers can be entered in one physics step: the second offer waits
// for the first choice to be made instead of replacing it.
engine::WaitUntil UntilNoChoiceIsOpen();

}  // namespace game
