#pragma once

#include "engine/Engine.h"

#include <filesystem>

namespace game {

// Readies an engine with the game's types and the shipped content, with the log
// silenced (hits on triggers warn; the benchmarks measure play, not printing).
// Throws when the content has problems.
void LoadShippedContent(engine::Engine& engine, const std::filesystem::path& contentDirectory);

}  // namespace game
