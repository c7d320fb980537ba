#pragma once

#include "engine/input/DeviceEvent.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One run as it reached the engine: what it needs to start again exactly as it did, each
// frame's device events and time, and hashes of the world to check a replay against.
struct RunRecording {
    // A file of the persistent data directory as the run found it (the player's save).
    struct DataFile {
        std::string name;
        std::string content;
        bool operator==(const DataFile&) const = default;
    };
    struct Frame {
        std::vector<DeviceEvent> events;  // before the frame ran
        double realDelta = 0;
        bool operator==(const Frame&) const = default;
    };
    // The world's hash after the frame with this index (from 0) had run.
    struct Checkpoint {
        std::uint32_t frame = 0;
        std::uint32_t second = 0;  // whole seconds of game time then
        std::uint64_t hash = 0;
        bool operator==(const Checkpoint&) const = default;
    };

    std::string contentDirectory;
    std::uint64_t contentDigest = 0;  // of every file under it, so that edited content is named as such
    std::uint64_t seed = 0;
    std::int64_t clockTicks = 0;  // the wall clock the run saw, held fixed throughout
    std::string platform;
    std::vector<DataFile> dataFiles;

    std::vector<Frame> frames;
    std::vector<DeviceEvent> afterLastFrame;  // events that came after the last frame, before the end
    std::vector<Checkpoint> checkpoints;
    double gameSeconds = 0;  // game time at the end
    std::uint64_t finalHash = 0;

    bool operator==(const RunRecording&) const = default;
};

}  // namespace engine
