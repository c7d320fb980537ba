// Spawning the shipped bullets: a copy of the template placed in the world with its
// creation steps run, as the ship's and the enemies' spawners do many times a second.
// A batch stays alive together, as a volley does; destroying it is not timed.
#include <benchmark/benchmark.h>

#include "bench/ShippedContent.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/GameObject.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace game {
namespace {

constexpr int kVolley = 64;

void BM_InstantiateShippedBullet(benchmark::State& state, const char* templateName) {
    engine::Engine engine;
    LoadShippedContent(engine, VELMORA_CONTENT_DIR);
    const engine::GameObject* bullet = engine.Resources().FindTemplate(templateName);
    if (!bullet) throw std::runtime_error(std::string("the shipped content has no template ") + templateName);
    std::vector<engine::GameObject*> volley(kVolley);
    for (auto _ : state) {
        for (int i = 0; i < kVolley; ++i) {
            volley[static_cast<std::size_t>(i)] =
                &engine.Instantiate(*bullet, engine::Vec3{0.1f * static_cast<float>(i), 0, 0},
                                   engine::Quat::Identity());
        }
        state.PauseTiming();
        for (engine::GameObject* copy : volley) engine.Destroy(*copy);
        engine.Tick(0);  // the destruction happens at the end of the frame
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kVolley);
}
BENCHMARK_CAPTURE(BM_InstantiateShippedBullet, PlayerBulletWhite, "PlayerBulletWhite")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_InstantiateShippedBullet, EnemyBulletWhite, "EnemyBulletWhite")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
