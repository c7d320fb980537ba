#pragma once

#include "apps/cli/CliOptions.h"

#include <ostream>

namespace cli {

// Plays a recording made with `play --record` again, without the autopilot, in a data
// directory of its own that starts with the recorded save, and checks the world's hash at
// every recorded second and at the end. Prints one line on success and returns 0; returns 3
// at the first mismatch, naming its second, and 1 when the recording or its content cannot
// be used.
int ReplayRecording(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace cli
