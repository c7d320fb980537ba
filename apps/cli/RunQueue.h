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
    // Asked before each run is started; once true, no further run starts, the runs under way
    // finish and are handed on, and PlayAll returns.
    using Stopped = std::function<bool()>;

    static void PlayAll(std::size_t count, int threads, const Play& play, const Finished& finished,
                        const Progress& progress, const Stopped& stopped = [] { return false; });

    // The threads worth starting for `runs` runs when `asked` are asked for: no more than there
    // are runs or cores, since more only wait, and a machine runs out of threads long before
    // a number a person might type.
    static int ThreadsFor(std::size_t runs, int asked);
};

}  // namespace cli
