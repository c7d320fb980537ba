/*
 * Looks up each shared object from GameApp::instance on every call and keeps no pointer of its
 * own, so a result reflects the run at that moment. The lookups chain: stats go through the ship,
 * numerics through the world and the camera through its controller, and a null link makes the
 * whole answer null or nullopt. The pause helpers and the selectable test build on the same
 * lookups.
 */
#include "game/core/RunLookup.h"

#include "game/core/CameraController.h"
#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"

namespace game {

GameApp* RunRoot() { return GameApp::instance.Get(); }

PlayerAirplane* RunShip() {
    const GameApp* run = RunRoot();
    return run ? run->PlayerShip() : nullptr;
}

PlayerStats* RunPlayerStats() {
    PlayerAirplane* ship = RunShip();
    return ship ? &ship->PlayerStats() : nullptr;
}

GameWorld* RunWorld() {
    const GameApp* run = RunRoot();
    return run ? run->world.Get() : nullptr;
}

GameWorldNumerics* RunWorldNumerics() {
    GameWorld* world = RunWorld();
    return world ? &world->WorldNumerics() : nullptr;
}

GameSettings* RunSettings() {
    const GameApp* run = RunRoot();
    return run ? run->settings.Get() : nullptr;
}

CameraController* RunCameraController() {
    const GameApp* run = RunRoot();
    return run ? run->cameraController.Get() : nullptr;
}

engine::Camera* RunCamera() {
    const CameraController* controller = RunCameraController();
    return controller ? controller->Camera() : nullptr;
}

std::optional<engine::Vec3> RunCameraPosition() {
    const CameraController* controller = RunCameraController();
    if (!controller) return std::nullopt;
    return controller->GetTransform().Position();
}

GameGui* RunGui() {
    const GameApp* run = RunRoot();
    return run ? run->gui.Get() : nullptr;
}

// The fallback is one static object built on first use. A reference taken outside a run still
// points at it after a run opens, so read it afresh.
const GameWorldNumerics& RunWorldNumericsOrDefaults() {
    static const GameWorldNumerics kStartingNumbers;
    const GameWorldNumerics* numerics = RunWorldNumerics();
    return numerics ? *numerics : kStartingNumbers;
}

const GameSettings& RunSettingsOrDefaults() {
    static const GameSettings kDefaults;
    const GameSettings* settings = RunSettings();
    return settings ? *settings : kDefaults;
}

std::optional<RunTargets> RunShipAndWorld() {
    PlayerAirplane* ship = RunShip();
    GameWorld* world = RunWorld();
    if (!ship || !world) return std::nullopt;
    return RunTargets{*ship, *world};
}

// The test is not called unless both ship and world exist; a run that lacks either counts as no
// run here.
bool SelectableInCurrentRun(const std::function<bool(const PlayerAirplane&, const GameWorld&)>& isApplicable) {
    const std::optional<RunTargets> run = RunShipAndWorld();
    return !run || isApplicable(run->ship, run->world);
}

void SetRunPaused(bool paused) {
    if (GameWorld* world = RunWorld()) world->SetPaused(paused);
}

bool IsRunPaused() {
    const GameWorld* world = RunWorld();
    return world && world->TimeStopped();
}

// The condition looks the world up again each time it is evaluated, so a world that disappears
// during the wait ends it.
engine::WaitUntil UntilNoChoiceIsOpen() {
    return engine::WaitUntil{[] { return !IsRunPaused(); }};
}

}  // namespace game
