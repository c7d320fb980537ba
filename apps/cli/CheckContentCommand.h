#pragma once

#include <filesystem>
#include <ostream>

namespace cli {

// Prints the content's errors to `errors` and returns 1, or prints a summary to
// `out` and returns 0.
int CheckContent(const std::filesystem::path& directory, std::ostream& out, std::ostream& errors);

}  // namespace cli
