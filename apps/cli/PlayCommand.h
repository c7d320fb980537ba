#pragma once

#include "apps/cli/CliOptions.h"

#include <ostream>

namespace cli {

// Plays whole runs with the autopilot, one engine per run, seeds counting up from
// the given one; prints a line per finished run and writes the JSON summary when
// asked, and the run's recording with --record. Returns 1, with the problems on `errors`,
// when the content cannot be played or what the runs leave cannot be written.
int PlayContent(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace cli
