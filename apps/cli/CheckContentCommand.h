#pragma once

#include <filesystem>
#include <ostream>

namespace cli {

// Prints the content's errors and returns 1, or prints a summary and returns 0.
int CheckContent(const std::filesystem::path& directory, std::ostream& out);

}  // namespace cli
