/*
 * Reaches the current run's world and display through GameApp::instance. Each link may be absent,
 * and then the lookups give null and the pause functions do nothing or answer false.
 */
#include "game/ui/RunChoiceLookup.h"

#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/ui/GameGui.h"

namespace game {
namespace {

GameWorld* RunWorld() {
    const GameApp* app = GameApp::instance.Get();
    return app ? app->world.Get() : nullptr;
}

}  // namespace

GameGui* RunGui() {
    const GameApp* app = GameApp::instance.Get();
    return app ? app->gui.Get() : nullptr;
}

void SetRunPaused(bool paused) {
    if (GameWorld* world = RunWorld()) world->SetPaused(paused);
}

bool IsRunPaused() {
    const GameWorld* world = RunWorld();
    return world && world->Paused();
}

// A choice waiting for its turn also waits out the player's pause.
engine::WaitUntil UntilNoChoiceIsOpen() {
    // The world is looked up inside the condition, not captured, so a wait also ends when the run
    // is gone.
    return engine::WaitUntil{[] {
        const GameWorld* world = RunWorld();
        return !world || !world->TimeStopped();
    }};
}

}  // namespace game
