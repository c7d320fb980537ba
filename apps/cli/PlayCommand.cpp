/*
 * Plays a list of autopilot runs and reports them. PlayContent reads the content files once, lets
 * ReadChoices try them on an engine of its own to learn the ships and pilots, checks --ship and
 * --pilot against these, and turns seeds and ships into a plan. RunQueue::PlayAll then gets
 * PlayOne to play the plan's entries, and what a run returns, a report, a problem or both, goes to
 * callbacks that share the bar, the error stream and the run list under one mutex. Problems decide
 * the exit code first, then a stop signal, and the JSON file is written only when no run had a
 * problem.
 */
#include "apps/cli/PlayCommand.h"

#include "apps/cli/InterruptSignals.h"
#include "apps/cli/PlayJson.h"
#include "apps/cli/ProgressBar.h"
#include "apps/cli/RunDataDirectory.h"
#include "apps/cli/RunQueue.h"
#include "apps/common/GameContent.h"
#include "apps/common/ParseInteger.h"
#include "apps/common/SameName.h"
#include "engine/Engine.h"
#include "engine/content/ContentFiles.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogLevel.h"
#include "engine/replay/InputRecorder.h"
#include "engine/replay/RecordingFile.h"
#include "engine/replay/RunStart.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/autopilot/PilotProfile.h"
#include "game/replay/GameStateHash.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace cli {

namespace {

// One run to play: a seed and the index of the menu's ship.
struct PlannedRun {
    std::uint64_t seed;
    std::size_t ship;
};

// "all", an index or a name (in any case) of the content's ships; none when it names none.
std::optional<std::vector<std::size_t>> ResolveShips(const std::optional<std::string>& wanted,
                                                     const std::vector<std::string>& names) {
    // Index 0 is returned without a look at the names, so it can be past the end of an empty list;
    // RunName allows for that.
    if (!wanted) return std::vector<std::size_t>{0};
    const auto number = apps::ParseInteger<std::size_t>(*wanted);
    std::vector<std::size_t> ships;
    for (std::size_t index = 0; index < names.size(); ++index) {
        // `number` is empty for a text that is no integer and then equals no index. With "2" both
        // the ship at index 2 and a ship named "2" are taken, and a ship that fits in two ways is
        // added once. "all" is compared exactly because ParsePlayOptions has already lowered its
        // case.
        if (*wanted == "all" || number == index || apps::SameName(*wanted, names[index])) ships.push_back(index);
    }
    if (ships.empty()) return std::nullopt;
    return ships;
}

std::string ShipList(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t index = 0; index < names.size(); ++index)
        list += (index ? ", " : "") + std::to_string(index) + " " + names[index];
    return list.empty() ? "none" : list;
}

// What the content offers the runs: its menu's ships and its pilots (as a list for a message).
struct ContentChoices {
    std::vector<std::string> ships;
    std::vector<std::string> pilots;
    std::string pilotList;
};

// The content is loaded once up front, so that broken content is reported once, and its
// menu's ships and its pilots are known before any run.
std::optional<ContentChoices> ReadChoices(const CliOptions& options, const engine::ContentFiles& content,
                                          std::ostream& errorsOut) {
    std::string problem;
    const auto data = RunDataDirectory::Create({}, "ships", problem);
    if (!data) {
        errorsOut << problem << '\n';
        return std::nullopt;
    }
    engine::Engine engine;
    engine.GetLog().ClearSinks();
    const auto errors = apps::LoadGameContent(engine, content);
    if (!errors.empty()) {
        apps::PrintErrors(errors, errorsOut);
        return std::nullopt;
    }
    engine.SetDirectories(data->Directories(options.contentDirectory));
    if (const auto failure = apps::StartFirstScene(engine, std::nullopt)) {
        errorsOut << *failure << '\n';
        return std::nullopt;
    }
    return ContentChoices{game::AutopilotRun::ShipNames(engine), game::PilotProfile::Names(engine.Resources()),
                          game::PilotProfile::NameList(engine.Resources())};
}

std::string RunName(const PlannedRun& run, const std::vector<std::string>& shipNames) {
    // An index without a name still gives a usable text: with no names, ship 0 and seed 7 give
    // "ship0-7".
    return (run.ship < shipNames.size() ? shipNames[run.ship] : "ship" + std::to_string(run.ship)) + "-" +
           std::to_string(run.seed);
}

// One run on an engine of its own, so that no run leaves anything behind for the next, in a
// data directory of its own. Its warnings and errors are passed on, named by the run.
RunQueue::Played PlayOne(const CliOptions& options, const engine::ContentFiles& content, const PlannedRun& run,
                         const std::string& name, const std::function<void(const std::string&)>& report) {
    std::string problem;
    const auto data = RunDataDirectory::Create(options.dataDirectory, name, problem);
    if (!data) return {std::nullopt, problem};
    engine::Engine engine;
    engine.GetLog().ClearSinks();
    // The sink holds references to `name` and `report`, which are parameters and so outlive the
    // engine. It can be called while other runs play, so `report` has to do its own locking.
    engine.GetLog().AddSink([&](engine::LogLevel level, std::string_view message) {
        if (level != engine::LogLevel::Info)
            report(name + ": [" + std::string(engine::LogLevelName(level)) + "] " + std::string(message));
    });
    if (!apps::LoadGameContent(engine, content).empty())
        return {std::nullopt, name + ": the content no longer loads"};
    engine.SetDirectories(data->Directories(options.contentDirectory));
    // The save belongs in this run's own directory, so the directories are set first, and the
    // ships are unlocked before the first scene opens.
    if (!game::AutopilotRun::UnlockEveryShip(engine)) return {std::nullopt, name + ": the save file cannot be written"};
    std::optional<engine::InputRecorder> recorder;
    // Made before the first scene starts, so that the recording begins where the run does.
    if (!options.recordFile.empty())
        recorder.emplace(engine, engine::RunStart::Capture(engine, options.contentDirectory, run.seed),
                         &game::GameStateHash);
    if (auto failure = apps::StartFirstScene(engine, run.seed)) return {std::nullopt, *failure};
    // PlayContent has already compared a given name with the pilots' names. `pilot` stays in scope
    // while Play uses the bare pointer.
    const auto pilot = game::PilotProfile::Find(engine.Resources(), options.pilot.value_or(std::string(game::PilotProfile::kPerfect)));
    game::RunReport played = game::AutopilotRun::Play(engine, run.seed, {}, run.ship, pilot.get());
    // Returned as a problem without a report, so that it prints no run line and stays out of the
    // figures.
    if (played.outcome == "locked")
        return {std::nullopt, name + ": the menu does not let the autopilot pick this ship"};
    if (recorder) {
        // The run was played all the same, so its line is printed before the problem.
        if (auto failure = engine::RecordingFile::Write(options.recordFile, recorder->Finish()))
            return {std::move(played), *failure};
    }
    return {std::move(played), {}};
}

// Seed after seed, each with every ship asked for.
std::vector<PlannedRun> PlanRuns(const CliOptions& options, const std::vector<std::size_t>& ships) {
    std::vector<PlannedRun> plan;
    // Seed 5 with two runs and ships 0 and 2 gives (5, 0), (5, 2), (6, 0), (6, 2), so the plan
    // holds runs times ships entries.
    const std::uint64_t firstSeed = options.seed.value_or(1);
    for (int index = 0; index < options.runs; ++index) {
        for (std::size_t ship : ships) plan.push_back({firstSeed + static_cast<std::uint64_t>(index), ship});
    }
    return plan;
}

std::string RunLine(const game::RunReport& run) {
    return "seed " + std::to_string(run.seed) + ": " + run.outcome + " after " +
           std::to_string(static_cast<long>(run.gameTime)) + " s, ship " + run.ship + ", pilot " + run.pilot + ", score " +
           std::to_string(run.score) + ", level " + std::to_string(run.level) + ", bosses " +
           std::to_string(run.bossesBeaten) + ", round " + std::to_string(run.rounds) + ", revives " +
           std::to_string(run.revivesUsed) + ", deaths " + std::to_string(run.deaths);
}

}  // namespace

int PlayContent(const CliOptions& options, std::ostream& out, std::ostream& errorsOut) {
    const auto started = std::chrono::steady_clock::now();
    // A stop asked for ends the play after the runs under way, which then clean up after
    // themselves and are reported like any others.
    const InterruptSignals interrupts;
    // Read once: every run loads the same files.
    const engine::ContentFiles content = engine::ContentFiles::Read(options.contentDirectory);
    const auto choices = ReadChoices(options, content, errorsOut);
    if (!choices) return 1;
    const std::vector<std::string>* shipNames = &choices->ships;
    const auto ships = ResolveShips(options.ship, *shipNames);
    if (!ships) {
        // ResolveShips fails only for a wanted ship, so `options.ship` holds a value here.
        errorsOut << "velmora-cli: --ship expects a ship's index or name, or 'all', found '" << *options.ship
                  << "'; the ships are " << ShipList(*shipNames) << '\n';
        return 2;
    }
    // Pilots' names are compared exactly, so case matters here, unlike for ships.
    if (options.pilot && std::find(choices->pilots.begin(), choices->pilots.end(), *options.pilot) == choices->pilots.end()) {
        errorsOut << "velmora-cli: --pilot expects a pilot's name, found '" << *options.pilot << "'; the pilots are "
                  << choices->pilotList << '\n';
        return 2;
    }
    const std::vector<PlannedRun> plan = PlanRuns(options, *ships);
    std::vector<game::RunReport> runs;
    std::string firstProblem;
    // Log lines can arrive from runs played side by side, so the bar and the streams are touched
    // only under this lock while the queue is at work.
    std::mutex errorsMutex;
    ProgressBar bar(errorsOut, plan.size(), ::isatty(STDERR_FILENO) == 1);
    RunQueue::PlayAll(
        plan.size(), RunQueue::ThreadsFor(plan.size(), options.jobs),
        [&](std::size_t index) {
            return PlayOne(options, content, plan[index], RunName(plan[index], *shipNames), [&](const std::string& line) {
                const std::lock_guard lock(errorsMutex);
                bar.Clear();
                errorsOut << line << '\n';
            });
        },
        [&](RunQueue::Played run) {
            const std::lock_guard lock(errorsMutex);
            bar.Clear();
            // A run whose recording could not be written brings a problem and a report, so the
            // problem is noted before the report is looked at. Later problems are dropped, as only
            // the first is printed.
            if (firstProblem.empty()) firstProblem = run.problem;
            if (!run.report) return;
            out << RunLine(*run.report) << std::endl;
            runs.push_back(std::move(*run.report));
        },
        [&](std::size_t finished, std::size_t won) {
            const std::lock_guard lock(errorsMutex);
            bar.Update(finished, won);
        },
        [] { return InterruptSignals::Received() != 0; });
    bar.Clear();
    // Read once, so that the message, the exit code and the JSON agree even if another signal
    // arrives.
    const int stopSignal = InterruptSignals::Received();
    if (stopSignal) {
        errorsOut << "velmora-cli: " << InterruptSignals::Name(stopSignal) << ": stopped after " << runs.size() << " of "
                  << plan.size() << " runs\n";
    }
    // A problem outranks a stop signal and leaves the JSON file unwritten.
    if (!firstProblem.empty()) {
        errorsOut << firstProblem << '\n';
        return 1;
    }
    const double realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // A stopped play still writes its JSON and then returns, for SIGINT, 128 + 2 = 130.
    const int success = stopSignal ? InterruptSignals::ExitCode(stopSignal) : 0;
    if (options.jsonFile.empty()) return success;
    if (const auto problem =
            engine::AtomicFile::Replace(options.jsonFile, PlayJson(runs, realSeconds, stopSignal != 0).dump(2) + "\n")) {
        errorsOut << options.jsonFile.string() << ": " << *problem << '\n';
        return 1;
    }
    return success;
}

}  // namespace cli
