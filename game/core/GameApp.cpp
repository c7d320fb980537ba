#include "game/core/GameApp.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/app/GameInstance.h"
#include "game/core/CameraController.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/GameGui.h"

#include <string>

namespace game {

namespace {

// The ship starts this far below the camera's centre.
constexpr float kShipStartBelowCamera = 3;

}  // namespace

void GameApp::OnCreate() {
    instance = this;
    if (!HasRunObjects()) return;
    cameraController->Init();
    world->Init();
    SpawnShip();
    if (gameWorldInitialized.HasSubscribers()) gameWorldInitialized.Raise();
}

void GameApp::PlayerDie() {
    if (gui) gui->EndGame();
    if (world) world->SetIsMovingRoot(false);
}

bool GameApp::HasRunObjects() const {
    const char* missing = !settings ? "settings" : !cameraController ? "cameraController" : !world ? "world" : nullptr;
    if (!missing) return true;
    GetEngine().GetLog().Error("GameApp: '" + std::string(missing) + "' is not set, so the run cannot open.");
    return false;
}

void GameApp::SpawnShip() {
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    if (!gameInstance) {
        GetEngine().GetLog().Error("GameApp: there is no game instance to spawn the ship.");
        return;
    }
    PlayerAirplane* ship = gameInstance->SpawnSelectedShip();
    if (!ship) return;
    playerShip_ = ship;
    // The controller sits on the camera's own object.
    const engine::Vec3 camera = cameraController->GetTransform().Position();
    ship->GetTransform().SetPosition({camera.x, camera.y - kShipStartBelowCamera, 0});
    const engine::Ref<GameApp> self(this);
    ship->died.Subscribe([self] {
        if (self) self->PlayerDie();
    });
    ship->revived.Subscribe([self] {
        if (self) self->PlayerRevived();
    });
    ship->damageTaken.Subscribe([self] {
        if (self) self->RefreshDisplay();
    });
    const engine::Ref<PlayerAirplane> scrolledShip(ship);
    world->scrolled.Subscribe([scrolledShip](float step) {
        if (!scrolledShip) return;
        PlayerStats& stats = scrolledShip->PlayerStats();
        stats.SetTraveledDistance(stats.TraveledDistance() + step);
    });
}

void GameApp::RefreshDisplay() {
    if (gui) gui->Refresh();
}

// A ship that died while the last boss's fall was shown comes back to a run already won and
// recorded: scrolling on would leave it a run that no boss can end, so the win panel opens.
void GameApp::PlayerRevived() {
    const bool won = gui && gui->IsRunWon();
    if (world && !won) world->SetIsMovingRoot(true);
    if (!gui) return;
    gui->Refresh();
    if (won) gui->EndGame();
}

void GameApp::Reflect(engine::TypeBuilder<GameApp>& type) {
    type.Name("GameApp")
        .Base<engine::Behaviour>()
        .Field("settings", &GameApp::settings)
        .Field("cameraController", &GameApp::cameraController)
        .Field("gui", &GameApp::gui)
        .Field("world", &GameApp::world)
        .Property("PlayerShip", [](const GameApp& self) { return engine::Ref<PlayerAirplane>(self.PlayerShip()); })
        .Operation("PlayerDie", &GameApp::PlayerDie);
}

}  // namespace game
