/*
 * Loads the content, opens its first scene and steps the engine through a fixed number of equal
 * frames without waiting between them.
 */
#include "apps/cli/RunCommand.h"

#include "apps/common/GameContent.h"
#include "engine/Engine.h"

#include <cmath>

namespace cli {

namespace {

constexpr double kFrameTime = 1.0 / 60;

}  // namespace

int RunContent(const CliOptions& options, std::ostream& out, std::ostream& errorsOut) {
    engine::Engine engine;
    const auto errors = apps::LoadGameContent(engine, options.contentDirectory);
    if (!errors.empty()) {
        apps::PrintErrors(errors, errorsOut);
        return 1;
    }
    if (const auto problem = apps::StartFirstScene(engine, options.seed)) {
        errorsOut << *problem << '\n';
        return 1;
    }
    // Rounding rather than truncating keeps a quotient that falls just under a whole number from
    // losing a frame: 2 seconds give 120 frames, 0.01 seconds give 1.
    const long frames = std::lround(options.seconds / kFrameTime);
    for (long frame = 0; frame < frames; ++frame) engine.Tick(kFrameTime);
    out << "ran scene " << engine.GetScene().GetName() << ": " << frames << " frames, "
        << engine.GetScene().ObjectCount() << " objects alive\n";
    return 0;
}

}  // namespace cli
