#pragma once

#include "engine/core/Routine.h"

namespace game {

class GameGui;

// The run's display; none while no run is open or the run has none.
GameGui* RunGui();

// The run's pause; outside a run there is nothing to pause and nothing is paused.
void SetRunPaused(bool paused);
bool IsRunPaused();
// Waits while a choice holds the run paused. Only choice panels pause the run,
// and two triggers can be entered in one physics step: the second offer waits
// for the first choice to be made instead of replacing it.
engine::WaitUntil UntilNoChoiceIsOpen();

}  // namespace game
