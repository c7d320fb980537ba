#pragma once

#include "apps/common/KeyboardSteering.h"
#include "engine/Engine.h"
#include "engine/frame/FlatRenderList.h"
#include "engine/frame/RenderList.h"
#include "engine/frame/RenderListBuilder.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiFocus.h"
#include "web/src/WebAudioEvents.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {
class Autopilot;
}

namespace web {

// The game as a browser page runs it: the engine with the game's types and the
// bundled content, one frame per animation frame of the page. The page feeds it
// pointer and control events and reads back the frame's drawing and sounds.
class WebGame {
public:
    WebGame();
    ~WebGame();

    // Loads the content and opens its first scene, with the seed if one is given.
    // False when the content is broken; Problems() then names every error, one a line.
    bool Start(const std::filesystem::path& contentDirectory, std::optional<std::uint64_t> seed);
    const std::string& Problems() const { return problems_; }

    // One frame of `seconds` on a screen of that many pixels; afterwards the
    // frame's drawing, sounds and vibration are ready to read.
    void Step(double seconds, engine::Vec2 screenPixels);

    // Whether the device can vibrate, which the game's hit feedback and settings ask.
    void SetVibrationAvailable(bool available);
    // Milliseconds the device is to vibrate for after the last frame (0: none).
    int Vibration() const { return vibration_; }
    // The player's settings (the game keeps them in its settings file): what every
    // sound is multiplied by (0 when muted), and the volume and mute themselves.
    float AudibleVolume();
    const std::array<float, 2>& SoundSettings();
    void SetSound(float volume, bool muted);

    engine::PointerRouter& Pointers() { return pointers_; }
    // A pointer press also hides the keyboard's focus, as on the desktop.
    void PressPointer(std::int64_t pointerId, engine::PointerRouter::Device device, engine::Vec2 screenPoint);
    // Keys as on the desktop: the arrows and W, A, S, D steer, the arrows also move
    // the interface's focus and Enter presses the focused button.
    void SetControl(const std::string& controlPath, bool held);

    const engine::FlatRenderList& Drawing() const { return drawing_; }
    WebAudioEvents& Sounds() { return sounds_; }
    engine::Engine& GetEngine() { return engine_; }
    // A run is on the screen and moving: no choice, pause or game over holds it.
    bool RunIsPlaying();
    // The pause panel is open or counting down.
    bool Paused();
    // Found (1 or 0), then the world position x, y of the object at a scene path.
    const std::array<float, 3>& LocateObject(const std::string& path);
    // For the page's tests: lets the autopilot play frames of 1/60 s until one of
    // the objects at `paths` is active (its index is returned) or `frames` have
    // passed (-1), then draws the frame.
    int PlayUntilShown(int frames, const std::vector<std::string>& paths, engine::Vec2 screenPixels);

private:
    void Steer(double seconds, engine::Vec2 screenPixels);
    void Draw();

    engine::Engine engine_;
    engine::PointerRouter pointers_{engine_, engine_.Input()};
    apps::KeyboardSteering steering_;
    engine::UiFocus focus_;
    engine::RenderListBuilder listBuilder_;
    engine::RenderList list_;
    engine::FlatRenderList drawing_;
    WebAudioEvents sounds_;
    std::string problems_;
    std::array<float, 3> located_{};
    std::array<float, 2> soundSettings_{};
    int vibration_ = 0;
    std::unique_ptr<game::Autopilot> autopilot_;
};

}  // namespace web
