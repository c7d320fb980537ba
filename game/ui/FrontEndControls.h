#pragma once

#include "game/app/PlayerSettingsData.h"

namespace engine {
class Engine;
}

namespace game {

// What a front end (the desktop window, the browser page) asks of the game beyond device events
// and frames. Keys and buttons reach the pause through the input actions like any control:
// "Pause" (Escape, a gamepad's Start) opens the pause panel or resumes, "FocusLost" only opens
// it. A front end presses kFocusLostControl when its window or page goes out of sight (focus
// lost, minimised, hidden) and releases it when it comes back; the pause never ends by itself.
class FrontEndControls {
public:
    static constexpr const char* kFocusLostControl = "<Window>/focusLost";

    // Presses and releases kFocusLostControl, so the request is recorded like any control;
    // true when the run is paused afterwards (false in the menu, after a run's end, or with
    // no run open).
    static bool RequestPause(engine::Engine& engine);
    // The pause panel is open or its countdown runs.
    static bool IsPaused(engine::Engine& engine);

    // The player's settings as the settings file keeps them (defaults before the game has
    // started).
    static PlayerSettingsData Settings(engine::Engine& engine);
    // Takes the settings for the game and writes the settings file; false when nothing was
    // written (no game instance or settings file yet, or a failed write, which is logged).
    static bool ChangeSettings(engine::Engine& engine, const PlayerSettingsData& settings);
    // What every sound is multiplied by: 0 when muted.
    static float AudibleVolume(engine::Engine& engine) { return Settings(engine).AudibleVolume(); }
    // Milliseconds to vibrate for now (0: none); the game asks only while the player's
    // vibration setting is on and the front end has said the device can vibrate.
    static int TakeVibration(engine::Engine& engine);
};

}  // namespace game
