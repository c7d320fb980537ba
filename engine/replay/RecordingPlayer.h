#pragma once

#include "engine/replay/RunRecording.h"
#include "engine/replay/WorldHashFunction.h"

#include <cstdint>
#include <optional>

namespace engine {

class Engine;

// Plays a recording into an engine set up as its run was (RunStart::Apply, then the first
// scene): each frame's device events, then the frame with its recorded time, checking the
// world's hash at every recorded checkpoint and at the end. Nothing else plays.
class RecordingPlayer {
public:
    struct Mismatch {
        std::uint32_t frame = 0;
        std::uint32_t second = 0;
        bool atEnd = false;  // the final hash, after every checkpoint agreed
        std::uint64_t recordedHash = 0;
        std::uint64_t replayedHash = 0;
    };
    struct Outcome {
        std::uint32_t frames = 0;  // frames played, up to the mismatch if there is one
        double gameSeconds = 0;
        std::uint64_t finalHash = 0;
        std::optional<Mismatch> mismatch;  // the first
    };

    static Outcome Play(Engine& engine, const RunRecording& recording, const WorldHashFunction& worldHash);
};

}  // namespace engine
