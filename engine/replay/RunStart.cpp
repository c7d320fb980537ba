/*
 * Captures the conditions a run starts from and puts them back for a replay. Capture fills in the
 * start of a RunRecording and leaves frames, checkpoints and final hash for others to add; Apply
 * takes the same platform, clock ticks, seed and data files back out and sets them on an engine.
 * Both end with a FixedClock at the recorded ticks, so run and replay read one time. Apply does
 * not compare the content digest, so that is left to the caller.
 */
#include "engine/replay/RunStart.h"

#include "engine/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FixedClock.h"
#include "engine/replay/StateHash.h"
#include "engine/services/Platform.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace engine {

namespace {

// The files directly in the persistent data directory (the save), leaving out what an
// interrupted save left behind.
std::vector<RunRecording::DataFile> DataFilesIn(const std::filesystem::path& directory) {
    std::vector<RunRecording::DataFile> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(directory, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() == ".tmp") continue;
        if (auto content = AtomicFile::Read(entry.path()))
            files.push_back({entry.path().filename().string(), std::move(*content)});
    }
    // Directory iteration has no specified order; sorting by name makes equal directories give
    // equal lists.
    std::sort(files.begin(), files.end(),
              [](const RunRecording::DataFile& a, const RunRecording::DataFile& b) { return a.name < b.name; });
    return files;
}

// A recorded name is written only as a plain file name, so that a crafted recording
// cannot write outside the data directory.
bool IsPlainFileName(const std::string& name) {
    // "save.json" equals its own last component and passes; "../save.json" does not, since that
    // component is "save.json". Empty, "." and ".." equal theirs too, so they are ruled out by
    // name.
    const std::filesystem::path path(name);
    return !name.empty() && path == path.filename() && name != "." && name != "..";
}

}  // namespace

RunRecording RunStart::Capture(Engine& engine, const std::filesystem::path& contentDirectory, std::uint64_t seed) {
    RunRecording recording;
    recording.contentDirectory = std::filesystem::absolute(contentDirectory).lexically_normal().string();
    recording.contentDigest = ContentDigest(contentDirectory);
    recording.seed = seed;
    // Read once, before the clock is replaced, so the ticks recorded are exactly those the run
    // sees.
    recording.clockTicks = engine.GetClock().UtcNowTicks();
    engine.UseClock<FixedClock>(recording.clockTicks);
    recording.platform = std::string(PlatformName(engine.Services().CurrentPlatform()));
    recording.dataFiles = DataFilesIn(engine.Directories().PersistentData());
    return recording;
}

std::optional<std::string> RunStart::Apply(Engine& engine, const RunRecording& recording) {
    const auto platform = PlatformFromName(recording.platform);
    if (!platform) return "the recording names no known platform: '" + recording.platform + "'";
    engine.Services().SetCurrentPlatform(*platform);
    engine.UseClock<FixedClock>(recording.clockTicks);
    // Changes a copy, so every setting but the seed stays as the engine had it.
    ProjectSettings settings = engine.Settings();
    settings.randomSeed = recording.seed;
    engine.ApplySettings(std::move(settings));
    for (const RunRecording::DataFile& file : recording.dataFiles) {
        if (!IsPlainFileName(file.name)) return "the recording names a data file outside its directory: '" + file.name + "'";
        if (auto problem = AtomicFile::Replace(engine.Directories().PersistentData() / file.name, file.content,
                                               engine.Directories().PersistentSafety()))
            return problem;
    }
    return std::nullopt;
}

std::uint64_t RunStart::ContentDigest(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(directory, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    }
    // The hash depends on order, so the files are sorted first. Paths compare component by
    // component: "a/b" comes before "a-b", though as plain text it would come after.
    std::sort(files.begin(), files.end());
    StateHash hash;
    for (const std::filesystem::path& file : files) {
        // Relative and with forward slashes, so moving the directory leaves the digest unchanged,
        // while renaming a file in it alters the input.
        hash.Add(std::string_view(file.lexically_relative(directory).generic_string()));
        hash.Add(std::string_view(AtomicFile::Read(file).value_or(std::string())));
    }
    return hash.Value();
}

}  // namespace engine
