#pragma once

#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "engine/ui/Text.h"
#include "game/app/GameInstance.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/GameGui.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <string>
#include <string_view>

namespace game::test {

// The "hud" content: a run whose display has every label of the heads-up display,
// a level-up button and both end panels, with a ship of 5 health and levels at 5
// and then 10 experience; one revive a day. The advertisements are scripted and the
// clock stands at noon of a fixed day.
class HudFixture : public ::testing::Test {
protected:
    static constexpr engine::DateTime kToday{2026, 12, 23, 12};

    HudFixture() {
        game.engine.Audio().SetOutputAttached(true);
        game.LoadFixture("hud");
        game.OpenScene("GameScene");
        game.RunFrames(1);
    }

    GameInstance& Instance() { return *GameInstance::Instance(game.engine); }
    PlayerAirplane& Ship() { return *RunShip(); }
    PlayerStats& Stats() { return Ship().PlayerStats(); }
    GameWorld& World() { return *RunWorld(); }
    GameGui& Gui() { return *RunGui(); }
    std::string Label(std::string_view path) { return game.Find<engine::Text>(path)->GetText(); }
    bool IsActive(std::string_view path) { return game.engine.GetScene().FindByPath(path)->IsActiveInHierarchy(); }
    void KillShip() { Ship().TakeDamage(Ship().Health); }
    // What the save file holds now, read from the disk.
    nlohmann::json SavedFile() {
        std::ifstream file(game.data.PersistentData() / "player-save.json");
        return file ? nlohmann::json::parse(file) : nlohmann::json::object();
    }

    GameTestEngine game;
    engine::FixedClock& clock = game.engine.UseClock<engine::FixedClock>(kToday.Ticks());
    engine::ScriptedRewardedAds& ads = game.engine.Services().UseAds<engine::ScriptedRewardedAds>();
};

}  // namespace game::test
