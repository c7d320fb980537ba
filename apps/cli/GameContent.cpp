/*
 * Registers the game's types on the engine first, so that they are known by the time the content
 * loads, and prints the errors one to a line.
 */
#include "apps/cli/GameContent.h"

#include "engine/content/ContentLoader.h"
#include "engine/Engine.h"
#include "game/GameTypes.h"

namespace cli {

std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const std::filesystem::path& directory) {
    game::RegisterGameTypes(engine.Types());
    return engine::LoadContent(engine, directory);
}

void PrintErrors(std::span<const engine::ContentError> errors, std::ostream& out) {
    for (const engine::ContentError& error : errors) out << error.ToString() << '\n';
}

}  // namespace cli
