#pragma once

#include "apps/cli/CliOptions.h"

#include <ostream>

namespace cli {

// Loads the content, opens its first scene and runs it; prints what ran to `out`.
// Returns 1, with the problems on `errors`, when the content has errors or the
// scene cannot be opened.
int RunContent(const CliOptions& options, std::ostream& out, std::ostream& errors);

}  // namespace cli
