// Feeds one save file to the player's save, as the game reads it at start-up. Whatever the
// file holds, loading must give a record (the file's or the default one) and never end the
// program; a record that was loaded must also come back unchanged after a save and a load.

#include "engine/Engine.h"
#include "engine/platform/AppDirectories.h"
#include "engine/reflect/RecordJson.h"
#include "fuzz/ScratchDirectory.h"
#include "game/GameTypes.h"
#include "game/app/PlayerSave.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const fs::path& WorkDirectory() { return fuzz::ScratchDirectory("save"); }

std::string Text(engine::Engine& engine, const game::PlayerSaveData& record) {
    return engine::RecordJson::ToText(engine.Types(), record, engine::JsonLayout::Compact);
}

// Loading and saving change nothing in the engine but its log, so one engine serves every input.
engine::Engine& SharedEngine() {
    static engine::Engine* const shared = [] {
        auto* created = new engine::Engine;
        created->GetLog().ClearSinks();
        game::RegisterGameTypes(created->Types());
        created->SetDirectories(engine::AppDirectories(WorkDirectory(), WorkDirectory(), WorkDirectory()));
        return created;
    }();
    return *shared;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& directory = WorkDirectory();
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    fs::create_directories(directory);
    std::ofstream(directory / "player-save.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    engine::Engine& engine = SharedEngine();

    game::PlayerSave save;
    save.filePath = "player-save.json";
    save.Load(engine);
    const std::string loaded = Text(engine, save.CurrentValue());
    if (!save.Save(engine)) std::abort();
    save.SetCurrentValue({});
    save.Load(engine);
    if (Text(engine, save.CurrentValue()) != loaded) std::abort();
    return 0;
}
