// The combat benchmark's scene for the browser, so that a page can time its
// frames in the browser's wasm engine next to the native figure.
#include "bench/CombatScene.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace {

std::unique_ptr<game::CombatScene> scene;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void combat_create(int homingEvery) { scene = std::make_unique<game::CombatScene>(homingEvery); }
EMSCRIPTEN_KEEPALIVE void combat_reset() { scene->Reset(); }
EMSCRIPTEN_KEEPALIVE void combat_frame() { scene->Frame(); }
EMSCRIPTEN_KEEPALIVE int combat_frames_per_wave() { return game::CombatScene::kFramesPerWave; }

}  // extern "C"
