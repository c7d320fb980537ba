#pragma once

#include <string>

namespace engine {

// What an advertisement overlay drawn by the game shows while it plays.
struct AdCountdown {
    std::string placementId;
    double remainingSeconds = 0;
    bool skippable = false;
};

}  // namespace engine
