#pragma once

#include <cstdint>
#include <string>

namespace game {

// How one autopilot run went, as the runner reports it.
struct RunReport {
    std::uint64_t seed = 0;
    // "win", "gameover", "stuck" (no progress for a while) or "unfinished" (cut at the time limit).
    std::string outcome = "stuck";
    double gameTime = 0;  // scaled seconds the game ran
    int frames = 0;
    int score = 0;
    int level = 0;
    int bossesBeaten = 0;
    int rounds = 0;
    int enemiesDestroyed = 0;
};

}  // namespace game
