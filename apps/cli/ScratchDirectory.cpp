#include "apps/cli/ScratchDirectory.h"

#include <string>
#include <system_error>

#include <stdlib.h>

namespace cli {

// mkdtemp picks a name nobody else has and creates it in one step, so no other process can
// slip its own directory in under the name.
ScratchDirectory::ScratchDirectory(const char* prefix) {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / (std::string(prefix) + "XXXXXX")).string();
    if (!error && ::mkdtemp(pattern.data())) path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

}  // namespace cli
