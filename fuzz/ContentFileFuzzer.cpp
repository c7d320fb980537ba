// Feeds one content file to the loader the way the game reads a content directory.
// The first byte of the input picks which file it stands for; the rest is its text.
// Any content the loader accepts is also opened and stepped, so components built
// from odd but valid data are exercised too.

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "game/GameTypes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The place a fuzzed file takes in the content directory; the seed corpus uses the same order.
constexpr const char* kSlots[] = {"templates/Fuzzed.json", "assets/Fuzzed.json", "scenes/Fuzzed.json",
                                  "project.json", "input.json"};
constexpr std::size_t kSlotCount = sizeof(kSlots) / sizeof(kSlots[0]);
constexpr int kFramesWhenLoaded = 3;

const fs::path& WorkDirectory() {
    static const fs::path directory = [] {
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("velmora-content-fuzz-" + std::to_string(getpid()));
    }();
    return directory;
}

void WriteFile(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void ResetDirectory(const fs::path& directory) {
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    fs::create_directories(directory);
    fs::copy_file(VELMORA_FUZZ_PROJECT_FILE, directory / "project.json", fs::copy_options::overwrite_existing);
}

void LoadAndStep(const fs::path& directory) {
    engine::Engine engine;
    engine.GetLog().ClearSinks();
    game::RegisterGameTypes(engine.Types());
    if (!engine::LoadContent(engine, directory).empty()) return;
    const std::string scene = engine.Settings().firstScene;
    if (!engine.Resources().FindScene(scene)) return;
    engine.LoadSceneNow(scene);
    for (int frame = 0; frame < kFramesWhenLoaded; ++frame) engine.Tick(1.0 / 60);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const fs::path& directory = WorkDirectory();
    ResetDirectory(directory);
    WriteFile(directory / kSlots[data[0] % kSlotCount], data + 1, size - 1);
    LoadAndStep(directory);
    return 0;
}
