#pragma once

#include "engine/reflect/ContentError.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace engine {
class ContentFiles;
class Engine;
}  // namespace engine

namespace apps {

// Loads a content directory into an engine that knows the game's types.
std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const std::filesystem::path& directory);
// The same from the directory's files read before.
std::vector<engine::ContentError> LoadGameContent(engine::Engine& engine, const engine::ContentFiles& files);

// One "file: /json/pointer: message" line per error.
void PrintErrors(std::span<const engine::ContentError> errors, std::ostream& out);

// Opens the loaded content's first scene, with the random seed replaced when one
// is given. Returns what is wrong when there is no such scene.
std::optional<std::string> StartFirstScene(engine::Engine& engine, std::optional<std::uint64_t> seed);

}  // namespace apps
