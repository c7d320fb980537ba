// Building one frame's render list for a busy screen: bullets and enemies as
// sprite renderers across a few sorting orders, a die effect or two, and a
// heads-up display of labels, bars and buttons; plus hit-testing that display.
// Built fresh each frame and, as a front end draws, into kept buffers.
#include <benchmark/benchmark.h>

#include "bench/BulletSprite.h"
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/frame/BuildRenderList.h"
#include "engine/frame/RenderListBuilder.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTypes.h"

#include <memory>

namespace engine {
namespace {

// BuildHud lays these out six across and so ten deep. Each makes two objects, the element and its
// label, so the display adds 120 objects below its canvas.
constexpr int kHudElements = 60;

// The constructor builds the whole screen once and the benchmarks only read it afterwards, so the
// cost of creating objects stays outside the timed loops. Passing 0 renderers leaves the camera,
// the effect and the display.
class BusyScreen {
public:
    explicit BusyScreen(int renderers) {
        RegisterUiTypes(engine.Types());
        camera = &engine.CreateObject("Camera").AddComponent<Camera>();
        const auto sprite = BulletSprite();
        Random& random = engine.GetRandom();
        for (int i = 0; i < renderers; ++i) {
            GameObject& object = engine.CreateObject("Bullet");
            object.GetTransform().SetPosition({random.Range(-3.0f, 3.0f), random.Range(-5.0f, 5.0f), 0});
            SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
            renderer.SetSprite(sprite);
            renderer.SetSortingOrder(random.Range(0, 4));
        }
        GameObject& effect = engine.CreateObject("Effect");
        // The object stays inactive while the emitter is added and given its sprite, so the
        // emitter already has its sprite when the object is switched on.
        effect.SetActive(false);
        effect.AddComponent<ParticleEmitter>().SetSprite(sprite);
        effect.SetActive(true);
        BuildHud();
    }

    Engine engine;
    // Borrowed from an object that the engine holds, so it must not be used after the engine is
    // gone.
    Camera* camera = nullptr;

private:
    void BuildHud() {
        GameObject& canvas = engine.CreateObject("Hud");
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < kHudElements; ++i) {
            GameObject& element = engine.CreateObject("Element", &canvas.GetTransform());
            UiRect& rect = element.AddComponent<UiRect>();
            rect.SetAnchors({0, 0}, {0, 0});
            // The cells are 180 by 190 units and the elements 160 by 170, which leaves gaps of 20.
            // Element 7 is in column 1 of row 1 and spans x 180 to 340 and y 190 to 360.
            const float x = static_cast<float>(i % 6) * 180;
            const float y = static_cast<float>(i / 6) * 190;
            rect.SetOffsets({x, y}, {x + 160, y + 170});
            element.AddComponent<Image>();
            // Six columns divide evenly by three, so the buttons fill columns 0 and 3, 20 in all.
            if (i % 3 == 0) element.AddComponent<Button>();
            GameObject& label = engine.CreateObject("Label", &element.GetTransform());
            label.AddComponent<UiRect>();
            label.AddComponent<Text>().SetText("1234");
        }
    }
};

void BM_BuildRenderList(benchmark::State& state) {
    BusyScreen screen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        RenderList list = BuildRenderList(screen.engine.GetScene(), *screen.camera);
        benchmark::DoNotOptimize(list.world.data());
    }
    // The rate counts sprite renderers alone. The effect and the display add to the time but not
    // to the items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildRenderList)->Arg(500)->Arg(2000);

// As a front end draws: one builder and one list kept across frames.
void BM_BuildRenderListReused(benchmark::State& state) {
    BusyScreen screen(static_cast<int>(state.range(0)));
    RenderListBuilder builder;
    RenderList list;
    for (auto _ : state) {
        builder.Build(screen.engine.GetScene(), *screen.camera, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BuildRenderListReused)->Arg(500)->Arg(2000);

void BM_HitTestHud(benchmark::State& state) {
    // Without bullets, the time measured is that of searching the display.
    BusyScreen screen(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(UiInput::TopmostTargetAt(screen.engine.GetScene(), {500, 900}));
    }
}
BENCHMARK(BM_HitTestHud);

}  // namespace
}  // namespace engine
