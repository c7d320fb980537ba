// Feeds one content file to the loader the way the game reads a content directory: the file
// takes its place beside the shipped project settings, and a fresh engine loads the directory.
// The first byte of the input picks which file it stands for; the rest is its text. Any
// content the loader accepts is also opened and stepped, so components built from odd but
// valid data are exercised too.
//
// What no input can change is made once: the game's type table and the content directory
// holding the shipped settings. Per input there is only the fuzzed file and an engine of its
// own; the file is taken out again and whatever the run wrote is removed, so no input sees
// what another left behind.

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/platform/AppDirectories.h"
#include "engine/reflect/TypeRegistry.h"
#include "fuzz/ScratchDirectory.h"
#include "game/GameTypes.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// The place a fuzzed file takes in the content directory; the seed corpus uses the same order.
constexpr const char* kSlots[] = {"templates/Fuzzed.json", "assets/Fuzzed.json", "scenes/Fuzzed.json",
                                  "project.json", "input.json"};
constexpr std::size_t kSlotCount = sizeof(kSlots) / sizeof(kSlots[0]);
constexpr int kFramesWhenLoaded = 3;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
}

// The content directory every input is loaded from, and where the game may write its files.
struct FuzzSetting {
    std::shared_ptr<engine::TypeRegistry> types = std::make_shared<engine::TypeRegistry>();
    fs::path content;
    fs::path data;
    std::string shippedProject = ReadFile(VELMORA_FUZZ_PROJECT_FILE);
};

const FuzzSetting& Setting() {
    static const FuzzSetting* const setting = [] {
        auto* made = new FuzzSetting;
        game::RegisterGameTypes(*made->types);
        made->content = fuzz::ScratchDirectory("content") / "content";
        made->data = fuzz::ScratchDirectory("content") / "data";
        for (const char* folder : {"templates", "assets", "scenes"}) fs::create_directories(made->content / folder);
        WriteFile(made->content / "project.json", made->shippedProject);
        return made;
    }();
    return *setting;
}

void LoadAndStep(const FuzzSetting& setting) {
    engine::Engine engine(setting.types);
    engine.GetLog().ClearSinks();
    // A scene may save the player's record: that goes to the fuzz directory, never the user's.
    engine.SetDirectories(engine::AppDirectories(setting.data, setting.content, setting.data));
    if (!engine::LoadContent(engine, setting.content).empty()) return;
    const std::string scene = engine.Settings().firstScene;
    if (!engine.Resources().FindScene(scene)) return;
    engine.LoadSceneNow(scene);
    for (int frame = 0; frame < kFramesWhenLoaded; ++frame) engine.Tick(1.0 / 60);
}

// Puts the directory back as every input finds it: the shipped settings, no other file.
void Restore(const FuzzSetting& setting, const fs::path& fuzzed) {
    std::error_code ignored;
    if (fuzzed.filename() == "project.json")
        WriteFile(fuzzed, setting.shippedProject);
    else
        fs::remove(fuzzed, ignored);
    fs::remove_all(setting.data, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const FuzzSetting& setting = Setting();
    const fs::path fuzzed = setting.content / kSlots[data[0] % kSlotCount];
    WriteFile(fuzzed, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    LoadAndStep(setting);
    Restore(setting, fuzzed);
    return 0;
}
