/*
 * Looks up the running game's ship, world and settings through the global app instance, afresh on
 * each call, with a fallback for each when no run exists.
 */
#include "game/upgrades/CurrentRun.h"

#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"

namespace game {

RunTargets RunTargets::Current() {
    const GameApp* app = GameApp::instance.Get();
    if (!app || !app->PlayerShip() || !app->world) return {};
    return {app->PlayerShip(), app->world.Get()};
}

bool SelectableInCurrentRun(const std::function<bool(const PlayerAirplane&, const GameWorld&)>& isApplicable) {
    const RunTargets run = RunTargets::Current();
    // The test runs only with both pointers set, so they can be dereferenced.
    return !run.Complete() || isApplicable(*run.ship, *run.world);
}

const GameSettings& CurrentRunSettings() {
    // Static, so the returned reference outlives the call.
    static const GameSettings defaults;
    const GameApp* app = GameApp::instance.Get();
    return app && app->settings ? *app->settings : defaults;
}

}  // namespace game
