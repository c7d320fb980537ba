/*
 * Connects a front end to one engine's game by looking up the run or the game instance on each
 * call and keeping nothing itself. A pause goes in as a control press and is read back from the
 * pause panel; settings pass through the game instance.
 */
#include "game/ui/FrontEndControls.h"

#include "engine/Engine.h"
#include "game/app/GameInstance.h"
#include "game/core/GameApp.h"
#include "game/core/RunLookup.h"
#include "game/ui/GameGui.h"
#include "game/ui/PausePanel.h"

namespace game {

namespace {

// Of this engine's run; none in the menu, or when the thread's run is another engine's.
const PausePanel* RunPausePanel(engine::Engine& engine) {
    const GameApp* run = RunRoot();
    if (!run || &run->GetEngine() != &engine || !run->gui) return nullptr;
    return run->gui->pausePanel.Get();
}

}  // namespace

bool FrontEndControls::RequestPause(engine::Engine& engine) {
    engine.Input().PressControl(kFocusLostControl);
    engine.Input().ReleaseControl(kFocusLostControl);
    return IsPaused(engine);
}

bool FrontEndControls::IsPaused(engine::Engine& engine) {
    const PausePanel* pause = RunPausePanel(engine);
    // The countdown counts as paused: the panel is already hidden then, but the world stays held
    // until the count ends.
    return pause && (pause->IsOpen() || pause->IsCountingDown());
}

PlayerSettingsData FrontEndControls::Settings(engine::Engine& engine) {
    GameInstance* gameInstance = GameInstance::IfStarted(engine);
    return gameInstance ? gameInstance->Settings() : PlayerSettingsData{};
}

bool FrontEndControls::ChangeSettings(engine::Engine& engine, const PlayerSettingsData& settings) {
    GameInstance* gameInstance = GameInstance::IfStarted(engine);
    if (!gameInstance) return false;
    // The new values stay in use even when the save after this fails.
    gameInstance->Settings() = settings;
    return gameInstance->SaveSettings();
}

int FrontEndControls::TakeVibration(engine::Engine& engine) { return engine.Services().Vibration().Take(); }

}  // namespace game
