/*
 * Gives a run its own directory and removes it afterwards when it was temporary. Create either
 * empties and remakes a named directory under a chosen parent or lets mkdtemp make a new one, and
 * the object it returns owns that path until its destructor runs.
 */
#include "apps/cli/RunDataDirectory.h"

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <stdlib.h>

namespace cli {

std::optional<RunDataDirectory> RunDataDirectory::Create(const std::filesystem::path& keptUnder,
                                                         const std::string& name, std::string& problem) {
    std::error_code error;
    if (!keptUnder.empty()) {
        const std::filesystem::path root = keptUnder / name;
        std::filesystem::remove_all(root, error);
        // Removing a directory that does not exist is no error, so a first run gets here with
        // `error` clear; a failed removal skips the creation and is the reason reported.
        if (!error) std::filesystem::create_directories(root, error);
        if (!error) return RunDataDirectory(root, false);
        problem = root.string() + ": " + error.message();
        return std::nullopt;
    }
    std::string pattern = (std::filesystem::temp_directory_path(error) / ("velmora-run-" + name + "-XXXXXX")).string();
    // mkdtemp writes the name it chose over the X's, so `pattern` is the real path afterwards.
    if (!error && ::mkdtemp(pattern.data())) return RunDataDirectory(pattern, true);
    problem = pattern + ": " + (error ? error.message() : std::strerror(errno));
    return std::nullopt;
}

// The emptied root_ makes the moved-from object's destructor leave the directory to its new owner.
RunDataDirectory::RunDataDirectory(RunDataDirectory&& other) noexcept
    : root_(std::exchange(other.root_, {})), temporary_(other.temporary_) {}

RunDataDirectory::~RunDataDirectory() {
    if (!temporary_ || root_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

engine::AppDirectories RunDataDirectory::Directories(const std::filesystem::path& contentDirectory) const {
    // A temporary directory is gone when the run ends, so its saves need not reach the disk.
    return engine::AppDirectories(root_ / "data", contentDirectory, root_ / "cache",
                                  temporary_ ? engine::WriteSafety::ProcessOnly : engine::WriteSafety::Durable);
}

}  // namespace cli
