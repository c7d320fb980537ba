#pragma once

#include "engine/Engine.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerBulletSpawner.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/core/CountingGui.h"

#include <gtest/gtest.h>

namespace game::test {

// A run opened from the "upgrades" content: a ship with four fire-rate and four
// auto-turn levels, three front and two rear bullet patterns, 4 health, thresholds
// of 10 experience; a world without sections whose level-up cards and elite
// enemies come from two generators that the run resets; and a counting display.
class UpgradesFixture : public ::testing::Test {
protected:
    UpgradesFixture() {
        game.engine.Types().Register<CountingGui>();
        game.LoadFixture("upgrades");
        game.OpenScene("GameScene");
        game.RunFrames(1);  // the ship's first-frame step sets its health and weapons
    }

    PlayerAirplane& Ship() { return *RunShip(); }
    PlayerBulletSpawner& Front() { return *Ship().BulletSpawner(); }
    PlayerBulletSpawner& Back() { return *Ship().BackBulletSpawner(); }
    GameWorld& World() { return *RunWorld(); }
    GameSettings& Settings() { return *RunSettings(); }
    int Refreshes() { return game.Find<CountingGui>("Gui")->refreshCount; }

    GameTestEngine game;
    engine::Engine& engine = game.engine;
};

}  // namespace game::test
