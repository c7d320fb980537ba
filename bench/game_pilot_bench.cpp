// Whole runs of the shipped game from the menu, as `velmora-cli play` plays them on one core,
// one benchmark per shipped pilot: a pilot's limits must not make runs slower to simulate. The
// figure to read is game_seconds (game seconds played per real second); the first seeds
// stand in for a sweep, each iteration playing the next.
#include <benchmark/benchmark.h>

#include "bench/ShippedContent.h"
#include "engine/Engine.h"
#include "engine/platform/AppDirectories.h"
#include "game/autopilot/AutopilotRun.h"
#include "game/autopilot/PilotProfile.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace game {
namespace {

void BM_PilotRun(benchmark::State& state, const char* pilot) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("velmora-pilot-bench-" + std::to_string(::getpid()));
    double gameSeconds = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        engine::Engine engine;
        LoadShippedContent(engine, VELMORA_CONTENT_DIR);
        // Thrown away after the run, as velmora-cli's own run directories are.
        engine.SetDirectories(engine::AppDirectories(data / "data", data / "application", data / "cache",
                                                     engine::WriteSafety::ProcessOnly));
        AutopilotRun::UnlockEveryShip(engine);
        engine::ProjectSettings settings = engine.Settings();
        settings.randomSeed = ++seed;
        engine.ApplySettings(std::move(settings));
        engine.LoadSceneNow(engine.Settings().firstScene);
        const auto profile = PilotProfile::Find(engine.Resources(), pilot);
        gameSeconds += AutopilotRun::Play(engine, seed, {}, 0, profile.get()).gameTime;
    }
    std::filesystem::remove_all(data);
    state.counters["game_seconds"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_PilotRun, perfect, "perfect")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(BM_PilotRun, expert, "expert")->Unit(benchmark::kMillisecond)->Iterations(12);
BENCHMARK_CAPTURE(BM_PilotRun, casual, "casual")->Unit(benchmark::kMillisecond)->Iterations(12);

}  // namespace
}  // namespace game
