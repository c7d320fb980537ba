#pragma once

#include <cstdint>

namespace engine {
class Engine;
}

namespace game {

// The hash of a run's world that recordings keep and replays check: the engine's part
// (objects, placements, reflected fields, clock, random generator) and what the game keeps
// outside reflected fields: the ship's colour, invincibility and stats, the world's section
// count and pause, and the player's saved record.
std::uint64_t GameStateHash(engine::Engine& engine);

}  // namespace game
