#pragma once

#include "engine/Engine.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/core/CountingGui.h"
#include "tests/game/core/ScriptedGenerator.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {

// Loads the "run" content, with the test types it names, and opens one of its scenes.
inline void OpenRun(GameTestEngine& game, const std::string& scene = "GameScene") {
    game.engine.Types().Register<ScriptedGenerator>();
    game.engine.Types().Register<CountingGui>();
    game.LoadFixture("run");
    game.OpenScene(scene);
}

// The "run" content: a game scene with one initial section of height 10 at the
// origin, normal sections of height 6 (round 1, then later rounds), boss sections
// of height 10, a loading area at (0, -3), a camera at (0, 0) and a counting
// display that the start section refreshes when it is entered.
class RunFixture : public ::testing::Test {
protected:
    explicit RunFixture(const std::string& scene = "GameScene") { OpenRun(game, scene); }

    GameApp& App() { return *game.Find<GameApp>("Run"); }
    GameWorld& World() { return *game.Find<GameWorld>("World"); }
    engine::Transform& Level() { return *World().moveRoot; }

    GameTestEngine game;
};

}  // namespace game::test
