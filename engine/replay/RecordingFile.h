#pragma once

#include "engine/replay/RunRecording.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file a recorded run is kept in: binary, because a run is tens of thousands of frames
// whose numbers must come back bit for bit (a float printed as text and read again may not).
// It starts with a magic word and a format version, then the run's start, a table of the
// control paths used, the frames (a frame time only where it changes; a pointer position only
// where it does not follow from the movement), the checkpoints and the final hash, and ends
// with a checksum of everything before it, so that a damaged file is named as damaged instead
// of replaying into a misleading mismatch.
class RecordingFile {
public:
    static constexpr std::string_view kMagic = "VELMREPL";
    static constexpr std::uint16_t kVersion = 1;

    struct ReadResult {
        std::optional<RunRecording> recording;
        std::string error;  // "FILE: what is wrong (what was expected)" when there is no recording
    };

    static std::string Encode(const RunRecording& recording);
    // What closes a file: the checksum of every byte before it, stored as 8 little-endian bytes.
    static std::uint64_t Checksum(std::string_view bytes);
    // The recording, or what is wrong with the bytes, without a file name.
    static ReadResult Decode(std::string_view bytes);

    // Written whole or not at all; what kept it from being written as "FILE: what went wrong".
    static std::optional<std::string> Write(const std::filesystem::path& path, const RunRecording& recording);
    static ReadResult Read(const std::filesystem::path& path);
};

}  // namespace engine
