#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

// How one autopilot run went, as the runner reports it.
struct RunReport {
    std::uint64_t seed = 0;
    std::string ship;   // the name of the ship template flown
    std::string pilot;  // the name of the pilot profile that flew it
    // "win", "gameover", "stuck" (no progress for a while) or "unfinished" (cut at the time limit).
    std::string outcome = "stuck";
    double gameTime = 0;  // scaled seconds the game ran
    int frames = 0;
    int score = 0;
    int level = 0;
    int bossesBeaten = 0;
    int rounds = 0;
    int enemiesDestroyed = 0;
    int deaths = 0;
    int revivesUsed = 0;
    // The names of the cards taken on level-up and after-boss panels, in order.
    std::vector<std::string> cardsTaken;
    // The game second at which each level after the first was reached: entry i for level i + 1.
    std::vector<double> levelTimes;
    // Per death, the name of what dealt the killing hit: a bullet's or an enemy's template, a
    // boss's object, or "unknown" when nothing harmful touched the ship.
    std::vector<std::string> deathCauses;
};

}  // namespace game
