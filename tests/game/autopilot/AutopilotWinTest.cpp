#include "engine/platform/AtomicFile.h"
#include "game/autopilot/AutopilotRun.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>

namespace game::test {
namespace {

// A game of one ship, one level-up and one weak boss (tests/content/autopilot), played from
// its first scene by the autopilot: the menu, the ship toggle and the start, a card on the
// level-up panel, the boss, the win panel and the way back to the menu.
TEST(AutopilotWinTest, TheAutopilotWinsAOneBossRunFromTheMenuBackToTheMenu) {
    constexpr std::uint64_t kSeed = 5;
    GameTestEngine game;
    game.LoadFixture("autopilot");
    game.OpenScene(game.engine.Settings().firstScene);
    AutopilotRun::Limits limits;
    limits.maxGameSeconds = 60;

    const RunReport report = AutopilotRun::Play(game.engine, kSeed, limits);

    EXPECT_EQ(report.outcome, "win");
    EXPECT_EQ(report.ship, "Ship");
    EXPECT_EQ(report.bossesBeaten, 1);
    EXPECT_EQ(report.rounds, 1);
    EXPECT_EQ(report.deaths, 0);
    EXPECT_EQ(report.level, 1) << "the boss's elements give one level";
    ASSERT_EQ(report.levelTimes.size(), 1u);
    EXPECT_EQ(report.cardsTaken.size(), 1u) << "the pending level was spent on a card";
    EXPECT_LT(report.gameTime, 20);
    EXPECT_EQ(game.engine.GetScene().GetName(), "MenuScene") << "the win panel leads back to the menu";
    const auto saved = engine::AtomicFile::Read(game.data.PersistentData() / "player-save.json");
    ASSERT_TRUE(saved) << "the won run was not saved";
    EXPECT_EQ(nlohmann::json::parse(*saved).value("finishedCount", 0), 1);
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

}  // namespace
}  // namespace game::test
