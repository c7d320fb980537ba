// One frame of a busy screen in play (see CombatScene.h). The argument is how
// many bullets in each group share one homing bullet: 4 makes a quarter of them
// home, 0 none.
#include <benchmark/benchmark.h>

#include "bench/CombatScene.h"

namespace game {
namespace {

void BM_CombatFrame(benchmark::State& state) {
    CombatScene scene(static_cast<int>(state.range(0)));
    int frame = 0;
    for (auto _ : state) {
        if (++frame % CombatScene::kFramesPerWave == 0) {
            state.PauseTiming();
            scene.Reset();
            state.ResumeTiming();
        }
        scene.Frame();
    }
    state.SetItemsProcessed(state.iterations() * (CombatScene::kBulletCount + CombatScene::kEnemyCount));
}
BENCHMARK(BM_CombatFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
