/*
 * Plays a recording back on a fresh engine and compares the world's hashes with the recorded ones.
 * ReplayRecording reads the file, picks the content directory and checks its digest, then lets
 * Prepare load, configure and start the engine before RecordingPlayer runs it. Whatever keeps the
 * replay from running returns 1, a differing hash 3 and a match 0.
 */
#include "apps/cli/ReplayCommand.h"

#include "apps/cli/RunDataDirectory.h"
#include "apps/common/GameContent.h"
#include "engine/Engine.h"
#include "engine/platform/LogLevel.h"
#include "engine/replay/RecordingFile.h"
#include "engine/replay/RecordingPlayer.h"
#include "engine/replay/RunStart.h"
#include "game/replay/GameStateHash.h"

#include <fmt/core.h>

namespace cli {

namespace {

// Kept apart from 1, so that a script can tell a replay that differs from one that could not be
// played.
constexpr int kMismatchExit = 3;

// Padded to 16 digits, so 255 prints as 00000000000000ff and two hashes can be compared digit by
// digit.
std::string Hex(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

std::string MismatchLine(const std::filesystem::path& file, const engine::RecordingPlayer::Mismatch& mismatch) {
    const std::string where = mismatch.atEnd ? fmt::format("at the end (second {}, after frame {})", mismatch.second,
                                                           mismatch.frame)
                                             : fmt::format("at second {} (frame {})", mismatch.second, mismatch.frame);
    return fmt::format("{}: the replay differs from the recording {}: world hash {}, recorded {}", file.string(), where,
                       Hex(mismatch.replayedHash), Hex(mismatch.recordedHash));
}

// The engine, loaded and started as the recorded run was; what went wrong otherwise.
std::optional<std::string> Prepare(engine::Engine& engine, const engine::RunRecording& recording,
                                   const std::filesystem::path& content, const RunDataDirectory& data) {
    const auto errors = apps::LoadGameContent(engine, content);
    if (!errors.empty()) {
        std::string lines;
        for (const engine::ContentError& error : errors) lines += error.ToString() + '\n';
        // The caller ends the message with its own newline. There is at least one error here, so
        // `lines` is not empty.
        lines.pop_back();
        return lines;
    }
    // The order follows PlayOne in the play command: directories first, then the run's start, and
    // the first scene last, with the recording's seed instead of one from the command line.
    engine.SetDirectories(data.Directories(content));
    if (auto problem = engine::RunStart::Apply(engine, recording)) return problem;
    return apps::StartFirstScene(engine, recording.seed);
}

}  // namespace

int ReplayRecording(const CliOptions& options, std::ostream& out, std::ostream& errorsOut) {
    const std::filesystem::path& file = options.replayFile;
    const auto read = engine::RecordingFile::Read(file);
    if (!read.recording) {
        errorsOut << read.error << '\n';
        return 1;
    }
    const engine::RunRecording& recording = *read.recording;
    const std::filesystem::path content =
        options.contentDirectory.empty() ? std::filesystem::path(recording.contentDirectory) : options.contentDirectory;
    // Other content could make the replay differ for reasons that have nothing to do with the
    // program, so it is refused before anything is played.
    if (engine::RunStart::ContentDigest(content) != recording.contentDigest) {
        errorsOut << file.string() << ": was recorded with other content than " << content.string()
                  << " (expected the same files; --content DIR names where they are now)\n";
        return 1;
    }
    std::string problem;
    // Outlives the engine declared below, which is given these directories.
    const auto data = RunDataDirectory::Create({}, "replay", problem);
    if (!data) {
        errorsOut << problem << '\n';
        return 1;
    }
    engine::Engine engine;
    // The recorded run's warnings come again; its information lines would only bury the result.
    engine.GetLog().ClearSinks();
    engine.GetLog().AddSink([&errorsOut](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Info) errorsOut << "[" << engine::LogLevelName(level) << "] " << message << '\n';
    });
    if (const auto failure = Prepare(engine, recording, content, *data)) {
        errorsOut << file.string() << ": " << *failure << '\n';
        return 1;
    }
    const auto outcome = engine::RecordingPlayer::Play(engine, recording, &game::GameStateHash);
    if (outcome.mismatch) {
        errorsOut << MismatchLine(file, *outcome.mismatch) << '\n';
        return kMismatchExit;
    }
    out << fmt::format("replay matches {}: {} frames, {:.1f} s of game time, final hash {}\n", file.string(),
                       outcome.frames, outcome.gameSeconds, Hex(outcome.finalHash));
    return 0;
}

}  // namespace cli
