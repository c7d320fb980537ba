/*
 * Plays the shipped content in a test engine whose clock is fixed, from the first scene through
 * the menu into a run. The tests check that one game instance survives every scene change and that
 * its record reaches the disk when the engine goes away. The fixture only loads content, so each
 * test opens the first scene itself before it asks for the instance or the menu.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FixedClock.h"
#include "engine/platform/UtcTicks.h"
#include "game/app/GameInstance.h"
#include "game/core/RunLookup.h"
#include "game/ui/MenuUI.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace game::test {
namespace {

// The shipped application as a player starts it: the first scene, then the menu, then a run.
class ShippedApplicationTest : public ::testing::Test {
protected:
    ShippedApplicationTest() {
        game->engine.UseClock<engine::FixedClock>(engine::DateTime{2026, 12, 23, 9, 30, 0, 0}.Ticks());
        game->LoadShippedContent();
    }

    // Runs frames until the scene is open, at most a second of them.
    bool RunUntilScene(const std::string& name) {
        // The name is tested before each frame, so a scene that is already open costs no frames.
        for (int frame = 0; frame < 50 && game->engine.GetScene().GetName() != name; ++frame) game->RunFrames(1);
        return game->engine.GetScene().GetName() == name;
    }
    // What the menu's start button does.
    void StartFromTheMenu() {
        game->RunFrames(1);
        game->Find<MenuUI>("Menu")->StartGame();
    }
    std::filesystem::path SavePath() const { return game->data.PersistentData() / "player-save.json"; }
    int GameInstanceObjects() {
        int count = 0;
        // Only roots are looked at, and one already marked for destruction does not count, so a
        // duplicate on its way out is no second instance.
        for (const engine::GameObject* root : game->engine.GetScene().Roots()) {
            if (root->GetComponent<GameInstance>() && !root->IsBeingDestroyed()) ++count;
        }
        return count;
    }

    // Optional so that a test can end the application early with reset(); after that the fixture's
    // helpers, which all go through it, must not be called.
    std::optional<GameTestEngine> game{std::in_place};
};

TEST_F(ShippedApplicationTest, TheFirstSceneSetsUpTheGameInstanceAndOpensTheMenuThenTheRun) {
    game->OpenScene(game->engine.Settings().firstScene);
    GameInstance* instance = GameInstance::Instance(game->engine);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->PlayerRecord().rewardAdsLeft, 1) << "a fresh installation gets today's revive";
    EXPECT_TRUE(RunUntilScene("MenuScene"));
    StartFromTheMenu();
    EXPECT_TRUE(RunUntilScene("GameScene"));
    EXPECT_EQ(GameInstance::Instance(game->engine), instance);
    EXPECT_NE(RunRoot(), nullptr);
    EXPECT_NE(RunShip(), nullptr);
    // The message is evaluated only when the check fails, so front() never meets an empty list.
    EXPECT_TRUE(game->Problems().empty()) << game->Problems().front();
}

TEST_F(ShippedApplicationTest, RestartingTheRunKeepsOneGameInstance) {
    game->OpenScene(game->engine.Settings().firstScene);
    ASSERT_TRUE(RunUntilScene("MenuScene"));
    StartFromTheMenu();
    ASSERT_TRUE(RunUntilScene("GameScene"));
    for (int restart = 0; restart < 3; ++restart) {
        game->engine.LoadScene("GameScene");
        game->RunFrames(2);
    }
    EXPECT_EQ(GameInstanceObjects(), 1);
}

TEST_F(ShippedApplicationTest, TheRecordIsWrittenInTheDataDirectoryWhenTheApplicationEndsAndReadNextTime) {
    const TestDataDirectory kept;  // outlives both runs of the application
    const std::int64_t now = engine::DateTime{2026, 12, 23, 9, 30, 0, 0}.Ticks();
    // This must come before the first scene opens, so that the record is both looked for and
    // written in the kept directory.
    game->engine.SetDirectories(kept.Directories());
    game->OpenScene(game->engine.Settings().firstScene);
    GameInstance::Instance(game->engine)->PlayerRecord().maxScore = 4321;
    game.reset();  // the application ends

    // The whole text is compared, so field order and layout count too; a missing file fails here
    // as well.
    EXPECT_EQ(engine::AtomicFile::Read(kept.PersistentData() / "player-save.json"),
              "{\n"
              "  \"maxScore\": 4321,\n"
              "  \"metaCurrency\": 0,\n"
              "  \"rewardAdsLeft\": 1,\n"
              "  \"lastRewardsRefreshTick\": " +
                  std::to_string(now) +
                  ",\n"
                  "  \"finishedCount\": 0\n"
                  "}");

    GameTestEngine next;
    // One hour on, 10:30 of the same date, so the refresh tick must still be the first run's.
    next.engine.UseClock<engine::FixedClock>(now + engine::kTicksPerSecond * 3600);
    next.engine.SetDirectories(kept.Directories());
    next.LoadShippedContent();
    next.OpenScene(next.engine.Settings().firstScene);
    const PlayerSaveData& record = GameInstance::Instance(next.engine)->PlayerRecord();
    EXPECT_EQ(record.maxScore, 4321);
    EXPECT_EQ(record.lastRewardsRefreshTick, now) << "the same day: no refill";
}

}  // namespace
}  // namespace game::test
