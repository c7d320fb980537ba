// The C interface the page's script calls. Numbers cross as numbers; arrays
// are handed out as a pointer and a length, which the script reads through a
// fresh typed-array view right away (a view breaks when the memory grows).
#include "web/src/WebGame.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<web::WebGame> game;

engine::PointerRouter::Device DeviceOf(int isTouch) {
    return isTouch ? engine::PointerRouter::Device::Touch : engine::PointerRouter::Device::Mouse;
}

}  // namespace

extern "C" {

// The game keeps its files under the data directory, which the page mirrors to
// its local storage; it has to be set before anything reads it.
EMSCRIPTEN_KEEPALIVE int velmora_start(const char* contentDirectory, const char* dataDirectory) {
    setenv("VELMORA_DATA_DIR", dataDirectory, 1);
    game = std::make_unique<web::WebGame>();
    return game->Start(contentDirectory) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* velmora_problems() { return game->Problems().c_str(); }

EMSCRIPTEN_KEEPALIVE void velmora_step(double seconds, float widthPixels, float heightPixels) {
    game->Step(seconds, {widthPixels, heightPixels});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_down(int pointerId, int isTouch, float x, float y) {
    game->Pointers().Press(pointerId, DeviceOf(isTouch), {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_move(int pointerId, float x, float y) {
    game->Pointers().Move(pointerId, {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_up(int pointerId, float x, float y) {
    game->Pointers().Release(pointerId, {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_control(const char* controlPath, int held) { game->SetControl(controlPath, held); }

EMSCRIPTEN_KEEPALIVE const float* velmora_draw_numbers() { return game->Drawing().Numbers().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_draw_number_count() { return static_cast<int>(game->Drawing().Numbers().size()); }
EMSCRIPTEN_KEEPALIVE const char* velmora_draw_text() { return game->Drawing().TextBytes().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_draw_text_length() { return static_cast<int>(game->Drawing().TextBytes().size()); }

EMSCRIPTEN_KEEPALIVE const float* velmora_sound_numbers() { return game->Sounds().Numbers().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_sound_number_count() { return static_cast<int>(game->Sounds().Numbers().size()); }

// Renders a clip and returns its sample count; the samples stay valid until the next call.
EMSCRIPTEN_KEEPALIVE int velmora_render_clip(int clipId, int sampleRate) {
    return static_cast<int>(game->Sounds().RenderClip(clipId, sampleRate).size());
}
EMSCRIPTEN_KEEPALIVE const float* velmora_clip_samples() { return game->Sounds().RenderedSamples().data(); }

// For the page's tests and tools: the running scene, and where an object is.
EMSCRIPTEN_KEEPALIVE const char* velmora_scene_name() { return game->GetEngine().GetScene().GetName().c_str(); }

// Found (1 or 0), then the world position x, y; valid until the next call.
EMSCRIPTEN_KEEPALIVE const float* velmora_object_position(const char* path) { return game->LocateObject(path).data(); }

}  // extern "C"
