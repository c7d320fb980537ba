#pragma once

#include "engine/platform/WriteSafety.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Files that must survive a crash or a power loss at any moment whole: Replace writes the new
// content to a temporary file beside the target, flushes it to the disk, renames it over the
// target (the moment the new content takes over) and flushes the directory so that the rename
// itself is kept. A reader sees the old content or the new one, never a mix. Missing parent
// directories are created. Failures come back as a sentence naming the path and the reason.
// A file that need not outlive the process is replaced the same way without the flushes.
class AtomicFile {
public:
    static std::optional<std::string> Replace(const std::filesystem::path& path, std::string_view content,
                                              WriteSafety safety = WriteSafety::Durable);

    // Replace in its two steps, apart so that a test can stop between them as a crash would.
    static std::optional<std::string> WriteTemporary(const std::filesystem::path& path, std::string_view content,
                                                     WriteSafety safety = WriteSafety::Durable);
    static std::optional<std::string> CommitTemporary(const std::filesystem::path& path,
                                                      WriteSafety safety = WriteSafety::Durable);
    // Where the new content waits: the target's name with ".tmp" added, in the same directory
    // (a rename is only atomic within one file system).
    static std::filesystem::path TemporaryPath(const std::filesystem::path& path);

    // The whole content, or none when the file cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& path);
};

}  // namespace engine
