/*
 * Plays a single autopilot run on one engine and writes what an input recorder gathered to the
 * --record file. The recorder is built after the content loads but before the first scene starts,
 * and finished once the run ends; a failure on the way prints its problem and returns 1.
 */
#include "apps/cli/RecordCommand.h"

#include "apps/cli/PlayCommand.h"
#include "apps/common/GameContent.h"
#include "engine/Engine.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/RecordingFile.h"
#include "engine/replay/RunStart.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/replay/GameStateHash.h"

namespace cli {

int RecordRun(const CliOptions& options, std::ostream& out, std::ostream& errorsOut) {
    // The captured start, the first scene and the autopilot have to get this same seed, as a
    // replay starts its scene from the recorded one.
    const std::uint64_t seed = options.seed.value_or(1);
    engine::Engine engine;
    const auto errors = apps::LoadGameContent(engine, options.contentDirectory);
    if (!errors.empty()) {
        apps::PrintErrors(errors, errorsOut);
        return 1;
    }
    engine::InputRecorder recorder(engine, engine::RunStart::Capture(engine, options.contentDirectory, seed),
                                   &game::GameStateHash);
    if (const auto problem = apps::StartFirstScene(engine, seed)) {
        errorsOut << *problem << '\n';
        return 1;
    }
    const game::RunReport run = game::AutopilotRun::Play(engine, seed, {});
    const engine::RunRecording recording = recorder.Finish();
    if (const auto problem = engine::RecordingFile::Write(options.recordFile, recording)) {
        errorsOut << *problem << '\n';
        return 1;
    }
    out << RunLine(run) << "\nrecorded " << recording.frames.size() << " frames to " << options.recordFile.string()
        << '\n';
    return 0;
}

}  // namespace cli
