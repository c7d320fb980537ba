// The world hash a recording keeps every second of game time (and the determinism test after
// every frame), over the busy screen of CombatScene.h: 1,100 objects with their components.
#include <benchmark/benchmark.h>

#include "bench/CombatScene.h"
#include "game/replay/GameStateHash.h"

namespace game {
namespace {

void BM_WorldHash(benchmark::State& state) {
    CombatScene scene(4);
    scene.Frame();
    for (auto _ : state) benchmark::DoNotOptimize(GameStateHash(scene.GetEngine()));
    state.SetItemsProcessed(state.iterations() * (CombatScene::kBulletCount + CombatScene::kEnemyCount));
}
BENCHMARK(BM_WorldHash)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
