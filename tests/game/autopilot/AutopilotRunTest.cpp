#include "engine/platform/AtomicFile.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "game/autopilot/AutopilotRun.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace game::test {
namespace {

constexpr std::uint64_t kSeed = 2;

// Room for a whole run of the shipped game, won or lost, with time to spare.
AutopilotRun::Limits WholeRun() {
    AutopilotRun::Limits limits;
    limits.maxGameSeconds = 1800;
    return limits;
}

// The shipped game from its first scene, played by the autopilot through the input actions and the interface.
class AutopilotRunTest : public ::testing::Test {
protected:
    AutopilotRunTest() {
        game.engine.UseClock<engine::FixedClock>(engine::DateTime{2026, 12, 23, 9, 30, 0, 0}.Ticks());
        game.LoadShippedContent();
        game.OpenFirstSceneWithSeed(kSeed);
    }

    // The save file as the run left it in the test's own data directory.
    nlohmann::json SavedRecord() const {
        const auto bytes = engine::AtomicFile::Read(game.data.PersistentData() / "player-save.json");
        return bytes ? nlohmann::json::parse(*bytes, nullptr, false) : nlohmann::json();
    }

    GameTestEngine game;
};

TEST_F(AutopilotRunTest, ASeededRunOfTheShippedGamePlaysFromTheMenuToAnEndWithAConsistentReport) {
    const RunReport report = AutopilotRun::Play(game.engine, kSeed, WholeRun());
    ASSERT_TRUE(report.outcome == "win" || report.outcome == "gameover") << report.outcome;
    EXPECT_EQ(report.seed, kSeed);
    EXPECT_EQ(report.ship, "ShipArrow") << "the menu's first ship";
    EXPECT_GT(report.gameTime, 20) << "the autopilot should outlive the opening";
    EXPECT_LE(report.gameTime, WholeRun().maxGameSeconds + AutopilotRun::kFrameTime);
    EXPECT_LE(report.bossesBeaten, report.rounds);
    EXPECT_GE(report.rounds, 1);
    EXPECT_GT(report.enemiesDestroyed, 0) << "its ship shoots what it flies under";

    EXPECT_FALSE(report.cardsTaken.empty()) << "levels gained are spent on cards";
    ASSERT_EQ(static_cast<int>(report.levelTimes.size()), report.level);
    EXPECT_TRUE(std::is_sorted(report.levelTimes.begin(), report.levelTimes.end()));
    EXPECT_LE(report.levelTimes.back(), report.gameTime);
    EXPECT_EQ(static_cast<int>(report.deathCauses.size()), report.deaths);
    EXPECT_LE(report.revivesUsed, report.deaths);
    // One run, one ship: a death that is not revived ends it, even though the game-over
    // panel's restart brings a new ship into the same scene at once.
    EXPECT_EQ(report.deaths, report.revivesUsed + (report.outcome == "gameover" ? 1 : 0));

    // The game wrote its record from the ship's stats into the run's own data directory.
    const nlohmann::json saved = SavedRecord();
    ASSERT_TRUE(saved.is_object()) << "the run saved nothing";
    if (report.outcome == "win") {
        EXPECT_EQ(saved.value("finishedCount", 0), 1);
        EXPECT_GE(report.bossesBeaten, 1) << "a run is won by beating its bosses";
    } else {
        EXPECT_EQ(saved.value("maxScore", -1), report.score) << "the game-over panel saves the run's score";
    }
    EXPECT_GE(report.score, 0);
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

}  // namespace
}  // namespace game::test
