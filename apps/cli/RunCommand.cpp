#include "apps/cli/RunCommand.h"

#include "apps/cli/GameContent.h"
#include "engine/content/ResourceStore.h"
#include "engine/Engine.h"

#include <cmath>

namespace cli {

namespace {

constexpr double kFrameTime = 1.0 / 60;

}  // namespace

int RunContent(const CliOptions& options, std::ostream& out) {
    engine::Engine engine;
    const auto errors = LoadGameContent(engine, options.contentDirectory);
    if (!errors.empty()) {
        PrintErrors(errors, out);
        return 1;
    }
    if (options.seed) {
        engine::ProjectSettings settings = engine.Settings();
        settings.randomSeed = *options.seed;
        engine.ApplySettings(std::move(settings));
    }
    const std::string& sceneName = engine.Settings().firstScene;
    if (!engine.Resources().FindScene(sceneName)) {
        out << "project.json: /firstScene: expected the name of a scene to run, found '" << sceneName << "'\n";
        return 1;
    }
    engine.LoadSceneNow(sceneName);
    const long frames = std::lround(options.seconds / kFrameTime);
    for (long frame = 0; frame < frames; ++frame) engine.Tick(kFrameTime);
    out << "ran scene " << engine.GetScene().GetName() << ": " << frames << " frames, "
        << engine.GetScene().ObjectCount() << " objects alive\n";
    return 0;
}

}  // namespace cli
