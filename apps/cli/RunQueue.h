#pragma once

#include "game/autopilot/RunReport.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace cli {

// Plays planned runs on a number of threads side by side and hands each finished run on in
// the planned order, whichever thread finishes first, so that what is printed and written
// does not depend on the number of threads. Each run must keep to its own engine.
class RunQueue {
public:
    // A finished run, what kept it from being played, or both when it was played but what
    // it left (its recording) could not be kept.
    struct Played {
        std::optional<game::RunReport> report;
        std::string problem;
    };

    using Play = std::function<Played(std::size_t index)>;
    using Finished = std::function<void(Played)>;
    // Runs finished so far (in any order) and how many of them were won.
    using Progress = std::function<void(std::size_t finished, std::size_t won)>;

    static void PlayAll(std::size_t count, int threads, const Play& play, const Finished& finished,
                        const Progress& progress);
};

}  // namespace cli
