#pragma once

#include "engine/ui/Text.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/GameGui.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace game::test {

// The "hud" content: a run whose display has every label of the heads-up display,
// a level-up button and both end panels, with a ship of 5 health and levels at 5
// and then 10 experience.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        game.engine.Audio().SetOutputAttached(true);
        game.LoadFixture("hud");
        game.OpenScene("GameScene");
        game.RunFrames(1);
    }

    PlayerAirplane& Ship() { return *GameApp::instance->PlayerShip(); }
    PlayerStats& Stats() { return Ship().PlayerStats(); }
    GameWorld& World() { return *GameApp::instance->world; }
    GameGui& Gui() { return *GameApp::instance->gui; }
    std::string Label(std::string_view path) { return game.Find<engine::Text>(path)->GetText(); }
    bool IsActive(std::string_view path) { return game.engine.GetScene().FindByPath(path)->IsActiveInHierarchy(); }
    void KillShip() { Ship().TakeDamage(Ship().Health); }

    GameTestEngine game;
};

}  // namespace game::test
