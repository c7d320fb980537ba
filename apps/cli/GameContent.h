#pragma once

#include "engine/content/ContentError.h"

#include <filesystem>
#include <ostream>
#include <span>
#include <vector>

namespace engine {
class Engine;
}

namespace cli {

// Loads a content directory into an engine that knows the game's types.
std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const std::filesystem::path& directory);

// One "file: /json/pointer: message" line per error.
void PrintErrors(std::span<const engine::ContentError> errors, std::ostream& out);

}  // namespace cli
