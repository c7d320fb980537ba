/*
 * Finds the parts of the current run for enemies and spawners. Each lookup starts again from
 * GameApp::instance and keeps no pointer between calls; a null on the way ends the lookup as null
 * or nullopt. Player stats are reached through the ship and numerics through the world, so they
 * are missing whenever those are.
 */
#include "game/enemies/RunLookup.h"

#include "game/core/CameraController.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"

namespace game {

PlayerAirplane* RunShip() {
    const GameApp* app = GameApp::instance.Get();
    return app ? app->PlayerShip() : nullptr;
}

GameWorld* RunWorld() {
    const GameApp* app = GameApp::instance.Get();
    return app ? app->world.Get() : nullptr;
}

GameSettings* RunSettings() {
    const GameApp* app = GameApp::instance.Get();
    return app ? app->settings.Get() : nullptr;
}

PlayerStats* RunPlayerStats() {
    PlayerAirplane* ship = RunShip();
    return ship ? &ship->PlayerStats() : nullptr;
}

GameWorldNumerics* RunWorldNumerics() {
    GameWorld* world = RunWorld();
    return world ? &world->WorldNumerics() : nullptr;
}

const GameWorldNumerics& RunWorldNumericsOrDefaults() {
    // Built once on first use and shared by later callers, also when a run is open but has no
    // world.
    static const GameWorldNumerics kStartingNumbers;
    const GameWorldNumerics* numerics = RunWorldNumerics();
    return numerics ? *numerics : kStartingNumbers;
}

std::optional<engine::Vec3> RunCameraPosition() {
    const GameApp* app = GameApp::instance.Get();
    const CameraController* camera = app ? app->cameraController.Get() : nullptr;
    if (!camera) return std::nullopt;
    return camera->GetTransform().Position();
}

}  // namespace game
