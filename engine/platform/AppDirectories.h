#pragma once

#include "engine/platform/WriteSafety.h"

#include <filesystem>

namespace engine {

// Where the application keeps its files: persistent data is writable and survives updates
// (saves, settings); application data is the shipped, read-only content; the temporary cache
// may be emptied by the system at any time.
class AppDirectories {
public:
    // `persistentSafety` is what the files written to persistent data must survive.
    AppDirectories(std::filesystem::path persistentData, std::filesystem::path applicationData,
                   std::filesystem::path temporaryCache, WriteSafety persistentSafety = WriteSafety::Durable);

    // Persistent data: $VELMORA_DATA_DIR, else $XDG_DATA_HOME/velmora, else
    // $HOME/.local/share/velmora. Cache: $XDG_CACHE_HOME/velmora, else $HOME/.cache/velmora.
    // Empty variables count as unset and relative XDG paths are ignored, as the XDG rules ask.
    // Without any of them both fall back to directories under the system's temporary directory.
    static AppDirectories FromEnvironment(std::filesystem::path applicationData);

    const std::filesystem::path& PersistentData() const;
    const std::filesystem::path& ApplicationData() const;
    const std::filesystem::path& TemporaryCache() const;
    WriteSafety PersistentSafety() const { return persistentSafety_; }

private:
    std::filesystem::path persistentData_;
    std::filesystem::path applicationData_;
    std::filesystem::path temporaryCache_;
    WriteSafety persistentSafety_;
};

}  // namespace engine
