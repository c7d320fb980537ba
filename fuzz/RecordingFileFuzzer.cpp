// Feeds one recording to the reader of `velmora-cli replay` and replays what it accepts, as
// the command does, on a small content directory. The input is a recording without the
// checksum that closes a file: the target adds it, so that changed bytes reach the parts
// behind the checksum instead of all being turned away by it. Whatever the bytes, the reader
// must give a recording or name the damage, and a recording it gives must replay without
// ending the program.
//
// The content is read once; per input there is an engine of its own and a data directory that
// the recorded save is written to and that is emptied again afterwards.

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ResourceStore.h"
#include "engine/platform/AppDirectories.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/replay/ByteWriter.h"
#include "engine/replay/RecordingFile.h"
#include "engine/replay/RecordingPlayer.h"
#include "engine/replay/RunStart.h"
#include "fuzz/ScratchDirectory.h"
#include "game/GameTypes.h"
#include "game/replay/GameStateHash.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;

struct ReplaySetting {
    std::shared_ptr<engine::TypeRegistry> types = std::make_shared<engine::TypeRegistry>();
    engine::ContentFiles content = engine::ContentFiles::Read(VELMORA_FUZZ_REPLAY_CONTENT);
    fs::path data = fuzz::ScratchDirectory("recording");
};

const ReplaySetting& Setting() {
    static const ReplaySetting* const setting = [] {
        auto* made = new ReplaySetting;
        game::RegisterGameTypes(*made->types);
        return made;
    }();
    return *setting;
}

std::string WithChecksum(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    engine::ByteWriter closing;
    closing.U64(engine::RecordingFile::Checksum(body));
    return body + closing.Bytes();
}

// As the replay command prepares a run: the content, the recorded start, the first scene.
void Replay(const ReplaySetting& setting, const engine::RunRecording& recording) {
    engine::Engine engine(setting.types);
    engine.GetLog().ClearSinks();
    engine.SetDirectories(engine::AppDirectories(setting.data / "data", setting.content.Directory(), setting.data / "cache"));
    if (!engine::LoadContent(engine, setting.content).empty()) std::abort();  // the fixture itself is broken
    if (engine::RunStart::Apply(engine, recording)) return;
    const std::string scene = engine.Settings().firstScene;
    if (!engine.Resources().FindScene(scene)) std::abort();
    engine.LoadSceneNow(scene);
    engine::RecordingPlayer::Play(engine, recording, &game::GameStateHash);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ReplaySetting& setting = Setting();
    const engine::RecordingFile::ReadResult read = engine::RecordingFile::Decode(WithChecksum(data, size));
    if (!read.recording) {
        if (read.error.empty()) std::abort();  // refused without saying why
        return 0;
    }
    Replay(setting, *read.recording);
    std::error_code ignored;
    fs::remove_all(setting.data, ignored);
    return 0;
}
