// One frame of a busy screen in play (see CombatScene.h). The argument is how
// many bullets in each group share one homing bullet: 4 makes a quarter of them
// home, 0 none. The same frame with its render list built and flattened for a
// phone's screen, as the browser does before drawing (scripts/bench-web.sh sets
// it beside the browser's). Then one frame of the shipped game's busiest screen,
// made of its own templates (see ShippedCombatScene.h).
#include <benchmark/benchmark.h>

#include "bench/CombatScene.h"
#include "bench/ShippedCombatScene.h"
#include "engine/frame/ApplyScreenSize.h"
#include "engine/frame/FlatRenderList.h"
#include "engine/frame/RenderListBuilder.h"

namespace game {
namespace {

// Every wave starts from the same picture; putting it back is not timed. Each
// frame ends with `afterFrame`, timed with it.
template <class Scene, class AfterFrame>
void PlayWaves(benchmark::State& state, Scene& scene, AfterFrame afterFrame) {
    int frame = 0;
    for (auto _ : state) {
        if (++frame % Scene::kFramesPerWave == 0) {
            state.PauseTiming();
            scene.Reset();
            state.ResumeTiming();
        }
        scene.Frame();
        afterFrame();
    }
}

template <class Scene>
void PlayWaves(benchmark::State& state, Scene& scene) {
    PlayWaves(state, scene, [] {});
}

void BM_CombatFrame(benchmark::State& state) {
    CombatScene scene(static_cast<int>(state.range(0)));
    PlayWaves(state, scene);
    state.SetItemsProcessed(state.iterations() * (CombatScene::kBulletCount + CombatScene::kEnemyCount));
}
BENCHMARK(BM_CombatFrame)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

// A phone's screen of 390 x 844 points at three pixels a point.
constexpr engine::Vec2 kPhonePixels{1170, 2532};

void BM_CombatFrameListed(benchmark::State& state) {
    CombatScene scene(static_cast<int>(state.range(0)));
    engine::ApplyScreenSize(scene.GetEngine().GetScene(), kPhonePixels);
    engine::RenderListBuilder builder;
    engine::RenderList list;
    engine::FlatRenderList flat;
    PlayWaves(state, scene, [&] {
        builder.Build(scene.GetEngine().GetScene(), scene.MainCamera(), list);
        flat.Encode(list);
        benchmark::DoNotOptimize(flat.Numbers().data());
    });
}
BENCHMARK(BM_CombatFrameListed)->Arg(4)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_ShippedCombatFrame(benchmark::State& state) {
    ShippedCombatScene scene(VELMORA_CONTENT_DIR);
    PlayWaves(state, scene);
}
BENCHMARK(BM_ShippedCombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
