#pragma once

#include "apps/cli/CliOptions.h"

#include <ostream>

namespace cli {

// Plays one run with the autopilot, as `play` does, and writes its recording to the
// --record file: the run's start, every frame's device events and time, and the world's
// hash each second of game time and at the end. Returns 1, with the problems on `errors`,
// when the content cannot be played or the file cannot be written.
int RecordRun(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace cli
