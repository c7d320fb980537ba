/*
 * Builds the play command's JSON document from the finished runs' reports. PlayJson joins one
 * RunJson object per run with a summary; SummaryJson groups pointers to the reports by ship and
 * has Figures count outcomes and Spread sort a figure's values, once for the overall list and once
 * for each ship's. No runs at all is a valid input and gives zero counts and null spreads.
 */
#include "apps/cli/PlayJson.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace cli {

namespace {

// The value below which the given fraction of the sorted values lie, between neighbours linearly.
double Quantile(const std::vector<double>& sorted, double fraction) {
    // The result lies between two neighbours: for 10, 20, 30, 40 and a quarter, `at` is 0.75, so
    // the answer is 10 + 10 * 0.75 = 17.5. The list must not be empty, as its size less one would
    // wrap; Spread sees to that.
    const double at = fraction * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(at));
    // At the last value there is no neighbour above, so it stands in for its own.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - static_cast<double>(below));
}

// None for no runs, as a play stopped before its first run has.
template <class Figure>
nlohmann::json Spread(const std::vector<const game::RunReport*>& runs, Figure figure) {
    if (runs.empty()) return nullptr;
    std::vector<double> values;
    for (const game::RunReport* run : runs) values.push_back(static_cast<double>(figure(*run)));
    std::sort(values.begin(), values.end());
    return {{"min", values.front()},
            {"q1", Quantile(values, 0.25)},
            {"median", Quantile(values, 0.5)},
            {"q3", Quantile(values, 0.75)},
            {"max", values.back()}};
}

nlohmann::json Figures(const std::vector<const game::RunReport*>& runs) {
    // The three outcomes start at 0 so that their keys are present even when no run ended so;
    // another outcome adds a key of its own.
    std::map<std::string, int> outcomes{{"win", 0}, {"gameover", 0}, {"stuck", 0}};
    for (const game::RunReport* run : runs) ++outcomes[run->outcome];
    return {{"runs", runs.size()},
            {"outcomes", outcomes},
            {"winRate", runs.empty() ? 0.0 : outcomes["win"] / static_cast<double>(runs.size())},
            {"stuck", outcomes["stuck"]},
            {"gameTime", Spread(runs, [](const game::RunReport& run) { return run.gameTime; })},
            {"score", Spread(runs, [](const game::RunReport& run) { return run.score; })}};
}

nlohmann::json SummaryJson(const std::vector<game::RunReport>& runs, double realSeconds) {
    std::vector<const game::RunReport*> all;
    std::map<std::string, std::vector<const game::RunReport*>> byShip;
    double gameSeconds = 0;
    for (const game::RunReport& run : runs) {
        all.push_back(&run);
        byShip[run.ship].push_back(&run);
        gameSeconds += run.gameTime;
    }
    nlohmann::json summary = Figures(all);
    // One pilot flies every run of a sweep.
    summary["pilot"] = runs.empty() ? std::string() : runs.front().pilot;
    // Game time is summed over runs that may be played side by side, so more jobs can raise this
    // figure: 600 game seconds in 20 real ones give 30.
    summary["gameSecondsPerRealSecond"] = realSeconds > 0 ? gameSeconds / realSeconds : 0;
    // Without runs this stays {} instead of null.
    summary["ships"] = nlohmann::json::object();
    for (const auto& [ship, shipRuns] : byShip) summary["ships"][ship] = Figures(shipRuns);
    return summary;
}

}  // namespace

nlohmann::json RunJson(const game::RunReport& run) {
    return {{"seed", run.seed},
            {"ship", run.ship},
            {"pilot", run.pilot},
            {"outcome", run.outcome},
            {"gameTime", run.gameTime},
            {"frames", run.frames},
            {"score", run.score},
            {"level", run.level},
            {"bossesBeaten", run.bossesBeaten},
            {"rounds", run.rounds},
            {"enemiesDestroyed", run.enemiesDestroyed},
            {"revivesUsed", run.revivesUsed},
            {"deaths", run.deaths},
            {"cardsTaken", run.cardsTaken},
            {"levelTimes", run.levelTimes},
            {"deathCauses", run.deathCauses}};
}

nlohmann::json PlayJson(const std::vector<game::RunReport>& runs, double realSeconds, bool interrupted) {
    nlohmann::json document{{"runs", nlohmann::json::array()}, {"summary", SummaryJson(runs, realSeconds)}};
    if (interrupted) document["interrupted"] = true;
    for (const game::RunReport& run : runs) document["runs"].push_back(RunJson(run));
    return document;
}

}  // namespace cli
