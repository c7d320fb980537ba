#pragma once

#include "engine/platform/AppDirectories.h"

#include <filesystem>
#include <optional>
#include <string>

namespace cli {

// The data directory of one autopilot run, so that a run neither reads nor changes the
// player's own save: a new temporary directory, removed afterwards, or a directory of the
// given name under a parent the person chose, emptied first and kept for them to look into.
class RunDataDirectory {
public:
    // None, with the reason in `problem`, when the directory cannot be made.
    static std::optional<RunDataDirectory> Create(const std::filesystem::path& keptUnder, const std::string& name,
                                                  std::string& problem);

    RunDataDirectory(RunDataDirectory&& other) noexcept;
    RunDataDirectory& operator=(RunDataDirectory&&) = delete;
    RunDataDirectory(const RunDataDirectory&) = delete;
    RunDataDirectory& operator=(const RunDataDirectory&) = delete;
    ~RunDataDirectory();

    // Persistent data and cache inside the directory; the content is the application's data.
    engine::AppDirectories Directories(const std::filesystem::path& contentDirectory) const;

private:
    RunDataDirectory(std::filesystem::path root, bool temporary) : root_(std::move(root)), temporary_(temporary) {}

    std::filesystem::path root_;
    bool temporary_;
};

}  // namespace cli
