#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>

namespace desktop {

// Tells when a file under a content directory is added, removed or written, by comparing
// each file's size and time of last change with what the previous look saw.
class ContentWatcher {
public:
    explicit ContentWatcher(std::filesystem::path directory);

    // Whether anything changed since the previous call, or since the watcher was made.
    bool Changed();

private:
    using Snapshot = std::map<std::filesystem::path, std::pair<std::filesystem::file_time_type, std::uintmax_t>>;

    Snapshot Look() const;

    std::filesystem::path directory_;
    Snapshot seen_;
};

}  // namespace desktop
