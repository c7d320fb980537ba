// The combat benchmark's scene for the browser, so that a page can time its
// frames in the browser's wasm engine next to the native figure: the game's
// step, then its render list built and flattened for the page to draw.
#include "bench/CombatScene.h"
#include "engine/frame/ApplyScreenSize.h"
#include "engine/frame/FlatRenderList.h"
#include "engine/frame/RenderListBuilder.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace {

std::unique_ptr<game::CombatScene> scene;
engine::RenderListBuilder builder;
engine::RenderList list;
engine::FlatRenderList flat;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void combat_create(int homingEvery) { scene = std::make_unique<game::CombatScene>(homingEvery); }
EMSCRIPTEN_KEEPALIVE void combat_reset() { scene->Reset(); }
EMSCRIPTEN_KEEPALIVE void combat_frame() { scene->Frame(); }
EMSCRIPTEN_KEEPALIVE int combat_frames_per_wave() { return game::CombatScene::kFramesPerWave; }

EMSCRIPTEN_KEEPALIVE void combat_list(float widthPixels, float heightPixels) {
    engine::ApplyScreenSize(scene->GetEngine().GetScene(), {widthPixels, heightPixels});
    builder.Build(scene->GetEngine().GetScene(), scene->MainCamera(), list);
    flat.Encode(list);
}
EMSCRIPTEN_KEEPALIVE const float* combat_draw_numbers() { return flat.Numbers().data(); }
EMSCRIPTEN_KEEPALIVE int combat_draw_number_count() { return static_cast<int>(flat.Numbers().size()); }
EMSCRIPTEN_KEEPALIVE const char* combat_draw_text() { return flat.TextBytes().data(); }
EMSCRIPTEN_KEEPALIVE int combat_draw_text_length() { return static_cast<int>(flat.TextBytes().size()); }

}  // extern "C"
