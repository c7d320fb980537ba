// The C interface the page's script calls. Numbers cross as numbers; arrays
// are handed out as a pointer and a length, which the script reads through a
// fresh typed-array view right away (a view breaks when the memory grows).
#include "web/src/WebGame.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::unique_ptr<web::WebGame> webGame;

engine::PointerRouter::Device DeviceOf(int isTouch) {
    return isTouch ? engine::PointerRouter::Device::Touch : engine::PointerRouter::Device::Mouse;
}

}  // namespace

extern "C" {

// The game keeps its files under the data directory, which the page mirrors to
// its local storage; it has to be set before anything reads it.
// A seed below zero leaves the run's random generator to the game.
EMSCRIPTEN_KEEPALIVE int velmora_start(const char* contentDirectory, const char* dataDirectory, double seed) {
    setenv("VELMORA_DATA_DIR", dataDirectory, 1);
    webGame = std::make_unique<web::WebGame>();
    const auto chosenSeed = seed >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(seed)) : std::nullopt;
    return webGame->Start(contentDirectory, chosenSeed) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* velmora_problems() { return webGame->Problems().c_str(); }

EMSCRIPTEN_KEEPALIVE void velmora_step(double seconds, float widthPixels, float heightPixels) {
    webGame->Step(seconds, {widthPixels, heightPixels});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_down(int pointerId, int isTouch, float x, float y) {
    webGame->PressPointer(pointerId, DeviceOf(isTouch), {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_move(int pointerId, float x, float y) {
    webGame->Pointers().Move(pointerId, {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_pointer_up(int pointerId, float x, float y) {
    webGame->Pointers().Release(pointerId, {x, y});
}

EMSCRIPTEN_KEEPALIVE void velmora_control(const char* controlPath, int held) { webGame->SetControl(controlPath, held); }

EMSCRIPTEN_KEEPALIVE const float* velmora_draw_numbers() { return webGame->Drawing().Numbers().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_draw_number_count() { return static_cast<int>(webGame->Drawing().Numbers().size()); }
EMSCRIPTEN_KEEPALIVE const char* velmora_draw_text() { return webGame->Drawing().TextBytes().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_draw_text_length() { return static_cast<int>(webGame->Drawing().TextBytes().size()); }

EMSCRIPTEN_KEEPALIVE void velmora_set_vibration_available(int available) {
    webGame->SetVibrationAvailable(available != 0);
}
EMSCRIPTEN_KEEPALIVE int velmora_vibration() { return webGame->Vibration(); }

// The player's sound settings: what every sound is multiplied by; the volume and
// whether muted (1 or 0), valid until the next call; and a change of both.
EMSCRIPTEN_KEEPALIVE float velmora_audible_volume() { return webGame->AudibleVolume(); }
EMSCRIPTEN_KEEPALIVE const float* velmora_sound_settings() { return webGame->SoundSettings().data(); }
EMSCRIPTEN_KEEPALIVE void velmora_set_sound(float volume, int muted) { webGame->SetSound(volume, muted != 0); }

EMSCRIPTEN_KEEPALIVE const float* velmora_sound_numbers() { return webGame->Sounds().Numbers().data(); }
EMSCRIPTEN_KEEPALIVE int velmora_sound_number_count() { return static_cast<int>(webGame->Sounds().Numbers().size()); }

// Renders a clip and returns its sample count; the samples stay valid until the next call.
EMSCRIPTEN_KEEPALIVE int velmora_render_clip(int clipId, int sampleRate) {
    return static_cast<int>(webGame->Sounds().RenderClip(clipId, sampleRate).size());
}
EMSCRIPTEN_KEEPALIVE const float* velmora_clip_samples() { return webGame->Sounds().RenderedSamples().data(); }

// 1 while a run plays (the page keeps the screen awake then), else 0.
EMSCRIPTEN_KEEPALIVE int velmora_run_playing() { return webGame->RunIsPlaying() ? 1 : 0; }
// 1 while the pause panel is open or counts down, else 0.
EMSCRIPTEN_KEEPALIVE int velmora_paused() { return webGame->Paused() ? 1 : 0; }

// For the page's tests and tools: the running scene, and where an object is.
EMSCRIPTEN_KEEPALIVE const char* velmora_scene_name() { return webGame->GetEngine().GetScene().GetName().c_str(); }

// The index of the first of the newline-separated scene paths whose object the
// autopilot brought on the screen within `frames`, or -1.
EMSCRIPTEN_KEEPALIVE int velmora_play_until_shown(int frames, const char* paths, float widthPixels, float heightPixels) {
    std::vector<std::string> wanted;
    std::istringstream lines{std::string(paths)};
    for (std::string line; std::getline(lines, line);) wanted.push_back(line);
    return webGame->PlayUntilShown(frames, wanted, {widthPixels, heightPixels});
}

// Found (1 or 0), then the world position x, y; valid until the next call.
EMSCRIPTEN_KEEPALIVE const float* velmora_object_position(const char* path) { return webGame->LocateObject(path).data(); }

}  // extern "C"
