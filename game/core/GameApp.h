#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class CameraController;
class GameGui;
class GameSettings;
class GameWorld;
class PlayerAirplane;

// The run root: the one object through which every part of a run finds the run's
// tuning, camera, display, world and ship. Its creation step opens the run, before
// any other object of the scene gets its first-frame call.
class GameApp final : public engine::Behaviour {
public:
    // Never cleared: the next game scene's run root replaces it, and a Ref reads
    // as none once its run root is gone. One per thread, as an engine runs on one
    // thread and several engines may run side by side.
    inline static thread_local engine::Ref<GameApp> instance;

    engine::Ref<GameSettings> settings;
    engine::Ref<CameraController> cameraController;
    engine::Ref<GameGui> gui;
    engine::Ref<GameWorld> world;
    engine::Event<> gameWorldInitialized;

    PlayerAirplane* PlayerShip() const { return playerShip_.Get(); }

    // Handler of the ship's death.
    void PlayerDie();
    // Brings the run's display up to date with the ship and the world, if the run has one.
    void RefreshDisplay();

    void OnCreate() override;

    static void Reflect(engine::TypeBuilder<GameApp>& type);

private:
    bool HasRunObjects() const;
    void SpawnShip();
    void PlayerRevived();

    engine::Ref<PlayerAirplane> playerShip_;
};

}  // namespace game
