#pragma once

#include "apps/cli/CliOptions.h"

#include <ostream>

namespace cli {

// Loads the content, opens its first scene and runs it; prints what ran.
// Returns 1 when the content has errors or the scene cannot be opened.
int RunContent(const CliOptions& options, std::ostream& out);

}  // namespace cli
