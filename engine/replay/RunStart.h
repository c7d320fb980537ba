#pragma once

#include "engine/replay/RunRecording.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Engine;

// What a run needs to start again exactly as it did: the same content, seed and platform,
// the player's save as it was, and the wall clock held at the moment the run began (the
// daily revives are refilled by the calendar day).
class RunStart {
public:
    // For an engine whose content is loaded and whose first scene is not open yet. Holds the
    // engine's clock at the current time, so that the run and its replays see one instant.
    static RunRecording Capture(Engine& engine, const std::filesystem::path& contentDirectory, std::uint64_t seed);

    // Sets up an engine whose content is loaded, before its first scene opens: the clock, the
    // platform and the seed, and the recorded data files written into its persistent data
    // directory, which should be a fresh one. Returns what went wrong.
    static std::optional<std::string> Apply(Engine& engine, const RunRecording& recording);

    // A digest of the names and bytes of every file under the directory, in name order.
    static std::uint64_t ContentDigest(const std::filesystem::path& directory);
};

}  // namespace engine
