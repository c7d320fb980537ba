#include "apps/cli/PlayCommand.h"

#include "apps/common/GameContent.h"
#include "engine/Engine.h"
#include "engine/platform/AtomicFile.h"
#include "game/autopilot/AutopilotRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace cli {

namespace {

nlohmann::json RunJson(const game::RunReport& run) {
    return {{"seed", run.seed},
            {"outcome", run.outcome},
            {"gameTime", run.gameTime},
            {"frames", run.frames},
            {"score", run.score},
            {"level", run.level},
            {"bossesBeaten", run.bossesBeaten},
            {"rounds", run.rounds},
            {"enemiesDestroyed", run.enemiesDestroyed}};
}

template <class Figure>
double Median(const std::vector<game::RunReport>& runs, Figure figure) {
    std::vector<double> values;
    for (const game::RunReport& run : runs) values.push_back(static_cast<double>(figure(run)));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

nlohmann::json SummaryJson(const std::vector<game::RunReport>& runs, double realSeconds) {
    nlohmann::json outcomes = nlohmann::json::object();
    double gameSeconds = 0;
    for (const game::RunReport& run : runs) {
        outcomes[run.outcome] = outcomes.value(run.outcome, 0) + 1;
        gameSeconds += run.gameTime;
    }
    return {{"runs", runs.size()},
            {"outcomes", outcomes},
            {"winRate", outcomes.value("win", 0) / static_cast<double>(runs.size())},
            {"medianGameTime", Median(runs, [](const game::RunReport& run) { return run.gameTime; })},
            {"medianScore", Median(runs, [](const game::RunReport& run) { return run.score; })},
            {"gameSecondsPerRealSecond", realSeconds > 0 ? gameSeconds / realSeconds : 0}};
}

// One run on an engine of its own, so that no run leaves anything behind for the next.
std::optional<game::RunReport> PlayOne(const CliOptions& options, std::uint64_t seed, std::ostream& errorsOut) {
    engine::Engine engine;
    const auto errors = apps::LoadGameContent(engine, options.contentDirectory);
    if (!errors.empty()) {
        apps::PrintErrors(errors, errorsOut);
        return std::nullopt;
    }
    if (const auto problem = apps::StartFirstScene(engine, seed)) {
        errorsOut << *problem << '\n';
        return std::nullopt;
    }
    return game::AutopilotRun::Play(engine, seed, {});
}

}  // namespace

std::string RunLine(const game::RunReport& run) {
    return "seed " + std::to_string(run.seed) + ": " + run.outcome + " after " +
           std::to_string(static_cast<long>(run.gameTime)) + " s, score " + std::to_string(run.score) + ", level " +
           std::to_string(run.level) + ", bosses " + std::to_string(run.bossesBeaten) + ", round " +
           std::to_string(run.rounds);
}

int PlayContent(const CliOptions& options, std::ostream& out, std::ostream& errorsOut) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<game::RunReport> runs;
    const std::uint64_t firstSeed = options.seed.value_or(1);
    for (int index = 0; index < options.runs; ++index) {
        const auto run = PlayOne(options, firstSeed + static_cast<std::uint64_t>(index), errorsOut);
        if (!run) return 1;
        out << RunLine(*run) << std::endl;
        runs.push_back(*run);
    }
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (options.jsonFile.empty()) return 0;
    nlohmann::json document{{"runs", nlohmann::json::array()}, {"summary", SummaryJson(runs, realSeconds)}};
    for (const game::RunReport& run : runs) document["runs"].push_back(RunJson(run));
    if (const auto problem = engine::AtomicFile::Replace(options.jsonFile, document.dump(2) + "\n")) {
        errorsOut << options.jsonFile.string() << ": " << *problem << '\n';
        return 1;
    }
    return 0;
}

}  // namespace cli
