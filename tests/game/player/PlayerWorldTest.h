#pragma once

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioQueue.h"
#include "engine/content/ResourceStore.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletSpawner.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {

// A run opened from the "player" content: a game instance that spawns the test
// ship, a camera at (0, 10) showing 10 units of height at 9:16 (the ship starts at
// (0, 7)), a world without sections, and the game's input actions. Sounds are
// collected, so that tests can ask which clips were played.
class PlayerWorldTest : public ::testing::Test {
public:
    static constexpr double kFrame = GameTestEngine::kFrame;

    PlayerWorldTest() {
        game.LoadFixture("player");
        engine.Audio().SetOutputAttached(true);
        game.OpenScene("PlayerTestScene");
    }

    PlayerAirplane& Ship() { return *RunShip(); }
    PlayerBulletSpawner& Front() { return *Ship().BulletSpawner(); }
    PlayerBulletSpawner& Back() { return *Ship().BackBulletSpawner(); }
    GameWorld& World() { return *RunWorld(); }
    engine::GameObject& ShipPart(const char* path) { return Ship().GetTransform().Find(path)->GetGameObject(); }

    void Frames(int count, double frame = kFrame) { game.RunFrames(count, frame); }

    // Live bullets in creation order; with a name, only those of that template.
    std::vector<engine::GameObject*> Bullets(const std::string& templateName = "") {
        std::vector<engine::GameObject*> found;
        for (engine::GameObject* root : engine.GetScene().Roots()) {
            const bool named = templateName.empty() ? root->GetName().find("Bullet") != std::string::npos
                                                    : root->GetName() == templateName;
            if (named && !root->IsBeingDestroyed()) found.push_back(root);
        }
        return found;
    }
    void ClearBullets() {
        for (engine::GameObject* bullet : Bullets()) engine.Destroy(*bullet);
    }

    // Names of the clips asked for since the last call, in order.
    std::vector<std::string> TakeSounds() {
        std::vector<std::string> names;
        for (const engine::AudioEvent& event : engine.Audio().Drain()) names.push_back(event.clip->GetName());
        return names;
    }

    GameTestEngine game;
    engine::Engine& engine = game.engine;
    std::optional<engine::LogCapture>& capture = game.capture;
};

}  // namespace game::test
