#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "game/autopilot/AutopilotRun.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

namespace game::test {
namespace {

// A seed whose run ends within a few minutes of game time.
constexpr std::uint64_t kSeed = 2;

AutopilotRun::Limits ShortRun() {
    AutopilotRun::Limits limits;
    limits.maxGameSeconds = 600;
    return limits;
}

// The shipped game from its first scene, played by the autopilot through the input actions and the interface.
class AutopilotRunTest : public ::testing::Test {
protected:
    AutopilotRunTest() {
        game.engine.UseClock<engine::FixedClock>(engine::DateTime{2026, 12, 23, 9, 30, 0, 0}.Ticks());
        game.LoadShippedContent();
        engine::ProjectSettings settings = game.engine.Settings();
        settings.randomSeed = kSeed;
        game.engine.ApplySettings(std::move(settings));
        game.OpenScene(game.engine.Settings().firstScene);
    }

    GameTestEngine game;
};

TEST_F(AutopilotRunTest, ASeededRunOfTheShippedGamePlaysFromTheMenuToAnEndWithAConsistentReport) {
    const RunReport report = AutopilotRun::Play(game.engine, kSeed, ShortRun());
    EXPECT_TRUE(report.outcome == "win" || report.outcome == "gameover") << report.outcome;
    EXPECT_EQ(report.seed, kSeed);
    EXPECT_GT(report.gameTime, 20) << "the autopilot should outlive the opening";
    EXPECT_LE(report.gameTime, ShortRun().maxGameSeconds + AutopilotRun::kFrameTime);
    EXPECT_LE(report.bossesBeaten, report.rounds);
    EXPECT_GE(report.rounds, 1);
    EXPECT_GT(report.enemiesDestroyed, 0) << "its ship shoots what it flies under";
    EXPECT_GE(report.score, 0);
    EXPECT_TRUE(game.Problems().empty()) << game.Problems().front();
}

}  // namespace
}  // namespace game::test
