/*
 * Registers the game's types before loading the content, and turns any problem the loader returns
 * into an exception that names the directory.
 */
#include "bench/ShippedContent.h"

#include "engine/ContentLoader.h"
#include "game/GameTypes.h"

#include <stdexcept>

namespace game {

void LoadShippedContent(engine::Engine& engine, const std::filesystem::path& contentDirectory) {
    engine.GetLog().ClearSinks();
    RegisterGameTypes(engine.Types());
    if (!engine::LoadContent(engine, contentDirectory).empty())
        throw std::runtime_error("the shipped content has problems: " + contentDirectory.string());
}

}  // namespace game
