#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace fuzz {

// A directory of this process's own for the files one input is loaded from (in memory where
// the system offers it, as a target writes files for every input), removed when the fuzzer
// exits so that long and repeated runs leave nothing behind.
inline const std::filesystem::path& ScratchDirectory(std::string_view target) {
    namespace fs = std::filesystem;
    static const fs::path directory = [target] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        const fs::path made = base / ("velmora-" + std::string(target) + "-fuzz-" + std::to_string(getpid()));
        std::error_code ignored;
        fs::remove_all(made, ignored);
        return made;
    }();
    // Registered once the path exists, so that it is removed before the path itself is destroyed.
    [[maybe_unused]] static const bool removedAtExit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(ScratchDirectory({}), ignored);
    }) == 0;
    return directory;
}

}  // namespace fuzz
