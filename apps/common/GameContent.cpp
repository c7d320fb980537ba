/*
 * Prepares an engine in a fixed order: directories, the game's types, then the content.
 * StartFirstScene expects an engine loaded this way and opens the scene that its settings name.
 */
#include "apps/common/GameContent.h"

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/content/ResourceStore.h"
#include "game/GameTypes.h"

namespace apps {

std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const std::filesystem::path& directory) {
    return LoadGameContent(engine, engine::ContentFiles::Read(directory));
}

std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const engine::ContentFiles& files) {
    // The content is the application's own data; saves go to the persistent data directory.
    engine.SetDirectories(engine::AppDirectories::FromEnvironment(files.Directory()));
    // Registered before loading, because the content is read in terms of these types.
    game::RegisterGameTypes(engine.Types());
    return engine::LoadContent(engine, files);
}

void PrintErrors(std::span<const engine::ContentError> errors, std::ostream& out) {
    for (const engine::ContentError& error : errors) out << error.ToString() << '\n';
}

std::optional<std::string> StartFirstScene(engine::Engine& engine, std::optional<std::uint64_t> seed) {
    if (seed) {
        // Changes only the seed in a copy of the settings, and applies it before the scene loads
        // so that the scene starts under the new seed.
        engine::ProjectSettings settings = engine.Settings();
        settings.randomSeed = *seed;
        engine.ApplySettings(std::move(settings));
    }
    const std::string& sceneName = engine.Settings().firstScene;
    // Checked here so that a wrong name comes back as a message in the form of a content error
    // instead of reaching LoadSceneNow.
    if (!engine.Resources().FindScene(sceneName))
        return "project.json: /firstScene: expected the name of a scene to run, found '" + sceneName + "'";
    engine.LoadSceneNow(sceneName);
    return std::nullopt;
}

}  // namespace apps
