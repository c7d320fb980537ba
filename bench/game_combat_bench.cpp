// One frame of a busy screen in play (see CombatScene.h). The argument is how
// many bullets in each group share one homing bullet: 4 makes a quarter of them
// home, 0 none. Then one frame of the shipped game's busiest screen, made of its
// own templates (see ShippedCombatScene.h).
#include <benchmark/benchmark.h>

#include "bench/CombatScene.h"
#include "bench/ShippedCombatScene.h"

namespace game {
namespace {

// Every wave starts from the same picture; putting it back is not timed.
template <class Scene>
void PlayWaves(benchmark::State& state, Scene& scene) {
    int frame = 0;
    for (auto _ : state) {
        if (++frame % Scene::kFramesPerWave == 0) {
            state.PauseTiming();
            scene.Reset();
            state.ResumeTiming();
        }
        scene.Frame();
    }
}

void BM_CombatFrame(benchmark::State& state) {
    CombatScene scene(static_cast<int>(state.range(0)));
    PlayWaves(state, scene);
    state.SetItemsProcessed(state.iterations() * (CombatScene::kBulletCount + CombatScene::kEnemyCount));
}
BENCHMARK(BM_CombatFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ShippedCombatFrame(benchmark::State& state) {
    ShippedCombatScene scene(VELMORA_CONTENT_DIR);
    PlayWaves(state, scene);
}
BENCHMARK(BM_ShippedCombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
