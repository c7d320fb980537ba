#pragma once

#include "apps/cli/CliOptions.h"

#include "game/autopilot/RunReport.h"

#include <ostream>
#include <string>

namespace cli {

// Plays whole runs with the autopilot, one engine per run, seeds counting up from
// the given one; prints a line per finished run and writes the JSON summary when
// asked. Returns 1, with the problems on `errors`, when the content cannot be played.
int PlayContent(const CliOptions& options, std::ostream& out, std::ostream& errors);

// The line printed for a finished run.
std::string RunLine(const game::RunReport& run);

}  // namespace cli
