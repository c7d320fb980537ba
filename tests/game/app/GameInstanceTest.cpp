/*
 * Runs the game instance through real scene loads of the "app" fixture: loading, refilling and
 * saving the player record, giving way to an existing instance, starting the ads and spawning a
 * ship. Scripted ads and a fixed clock replace the engine's services before any scene opens, so a
 * new day or a ready advertisement comes only when a test asks for it. Start sets the clock and
 * opens the boot scene; the tests then change the live record and read the file back through a
 * separate PlayerSave, which keeps memory and disk apart.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FixedClock.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "game/app/GameInstance.h"
#include "game/app/PlayerSave.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

// Noon unless a test names an hour, which keeps cases that only care about the date away from
// midnight.
std::int64_t At(int year, int month, int day, int hour = 12) {
    return engine::DateTime{year, month, day, hour, 0, 0, 0}.Ticks();
}

class GameInstanceTest : public ::testing::Test {
protected:
    // The ads are replaced before a scene is opened, because start-up already initialises whatever
    // service it finds.
    GameInstanceTest() {
        ads = &game.engine.Services().UseAds<engine::ScriptedRewardedAds>();
        game.LoadFixture("app");
    }

    // The first scene of the application, with the wall clock at `now`.
    GameInstance& Start(std::int64_t now = At(2026, 12, 23)) {
        // Has to come before the scene opens: the creation steps load the record and compare its
        // last refill with the clock's day.
        clock.Set(now);
        game.OpenScene("Boot");
        GameInstance* instance = GameInstance::Instance(game.engine);
        EXPECT_NE(instance, nullptr);
        return *instance;
    }
    // Has to agree with the path the fixture's content gives, since tests plant and look for the
    // file here without asking the instance.
    std::filesystem::path SavePath() const { return game.data.PersistentData() / "saves" / "player-save.json"; }
    // Nothing creates the data directory up front, so it is made here; a save planted this way
    // must be there before Start, which loads it.
    void WriteSave(const std::string& text) const {
        std::filesystem::create_directories(SavePath().parent_path());
        std::ofstream(SavePath()) << text;
    }
    // Reads through an object of its own, so the instance's record cannot stand in for the file. A
    // missing file yields a default record rather than a failure, so callers check values that a
    // default does not hold.
    PlayerSaveData ReadSave() {
        PlayerSave reader;
        reader.filePath = SavePath().string();
        reader.pathType = SaveFilePathType::Absolute;
        reader.Load(game.engine);
        return reader.CurrentValue();
    }
    // Counts messages equal to the whole text, not those that merely contain it.
    int CountOf(const std::string& message) const {
        const auto messages = game.capture->Messages();
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }

    GameTestEngine game;
    // Refers into the engine, so it is declared after `game`. It stands at tick 0 until Start sets
    // it.
    engine::FixedClock& clock = game.engine.UseClock<engine::FixedClock>(0);
    engine::ScriptedRewardedAds* ads = nullptr;
};

TEST_F(GameInstanceTest, AFirstStartLoadsTheDefaultRecordAndRefillsItWithoutWriting) {
    GameInstance& instance = Start(At(2026, 12, 23));
    const PlayerSaveData& record = instance.PlayerRecord();
    EXPECT_EQ(record.finishedCount, 1) << "the authored default";
    EXPECT_EQ(record.maxScore, 10);
    EXPECT_EQ(record.rewardAdsLeft, 3);
    EXPECT_EQ(record.lastRewardsRefreshTick, At(2026, 12, 23));
    // The record is the save's own current value, not a copy, so what a test or the game changes
    // in it is what the next save writes.
    EXPECT_EQ(&record, &instance.GetPlayerSave()->CurrentValue());
    EXPECT_FALSE(std::filesystem::exists(SavePath())) << "the refill waits for the next save";
    EXPECT_TRUE(game.Problems().empty());
}

TEST_F(GameInstanceTest, TheDailyRefillFollowsTheUniversalTimeCalendarDay) {
    // A refill is due whenever the calendar day differs, in either direction, whatever time has
    // passed: 23 hours within 5 March give none, one hour across midnight does. Equal dates in
    // different years differ too, so comparing the day of the year would not be enough.
    struct Case {
        const char* name;
        std::int64_t last;
        std::int64_t now;
        bool refilled;
    };
    const Case cases[] = {
        {"earlier the same day", At(2026, 3, 5, 0), At(2026, 3, 5, 23), false},
        {"the next day", At(2026, 3, 5, 23), At(2026, 3, 6, 0), true},
        {"31 December, then 1 January", At(2025, 12, 31, 23), At(2026, 1, 1, 0), true},
        {"the same date a year later", At(2025, 3, 5), At(2026, 3, 5), true},
        {"never refilled", 0, At(2026, 3, 5), true},
        {"a clock set back to an earlier day", At(2026, 3, 5), At(2026, 3, 4), true},
        {"a refill before the first day there is", -1, At(2026, 3, 5), true},
        {"the earliest tick a file can hold", std::numeric_limits<std::int64_t>::min(), At(2026, 3, 5), true},
    };
    GameInstance& instance = Start();
    for (const Case& c : cases) {
        PlayerSaveData& record = instance.PlayerRecord();
        // Start has already refilled the record once; from 0, a count of 3 can only come from the
        // call below.
        record.rewardAdsLeft = 0;
        record.lastRewardsRefreshTick = c.last;
        clock.Set(c.now);
        EXPECT_EQ(instance.TryRefreshRewardAdsCount(false), c.refilled) << c.name;
        EXPECT_EQ(record.rewardAdsLeft, c.refilled ? 3 : 0) << c.name;
        // A refused refill leaves the old tick as well, so it does not move the day it is measured
        // against.
        EXPECT_EQ(record.lastRewardsRefreshTick, c.refilled ? c.now : c.last) << c.name;
    }
}

TEST_F(GameInstanceTest, ARefillAskedToSaveWritesTheFile) {
    GameInstance& instance = Start(At(2026, 12, 23));
    // Start has used up the refill for the 23rd, so only a later day makes the call refill and
    // save.
    clock.Set(At(2026, 12, 24));
    EXPECT_TRUE(instance.TryRefreshRewardAdsCount(true));
    EXPECT_EQ(ReadSave().lastRewardsRefreshTick, At(2026, 12, 24));
}

TEST_F(GameInstanceTest, TheStoredRecordIsLoadedAndTheSameDayKeepsItsRevives) {
    // Last refilled at 01:00 and started at 20:00 on the same day: a refill would turn the 0
    // revives into 3.
    WriteSave(R"({"maxScore": 500, "rewardAdsLeft": 0, "lastRewardsRefreshTick": )" +
              std::to_string(At(2026, 12, 23, 1)) + R"(, "finishedCount": 4})");
    const PlayerSaveData& record = Start(At(2026, 12, 23, 20)).PlayerRecord();
    EXPECT_EQ(record.maxScore, 500);
    EXPECT_EQ(record.finishedCount, 4);
    EXPECT_EQ(record.rewardAdsLeft, 0);
}

TEST_F(GameInstanceTest, ACopyInALaterSceneIsDestroyedAndWritesTheSaveOnceMore) {
    GameInstance& instance = Start();
    instance.PlayerRecord().maxScore = 777;
    // Unlike OpenScene this only asks for the change; the frames after it carry it out and let the
    // copy go.
    game.engine.LoadScene("Level");
    game.RunFrames(2);
    EXPECT_EQ(GameInstance::Instance(game.engine), &instance);
    EXPECT_EQ(game.engine.GetScene().FindObjectOfType<GameInstance>(), &instance);
    // The test never asks for a save, so the 777 was written in the course of the scene change,
    // from the surviving instance's record.
    EXPECT_EQ(ReadSave().maxScore, 777);
    EXPECT_EQ(CountOf("Initializing Ads for DesktopLinux"), 1) << "the copy starts nothing";
}

TEST_F(GameInstanceTest, TheInstanceSavesWhenTheApplicationEnds) {
    {
        // An engine in a scope of its own, so that its teardown, the end of the application, is
        // over before the file is read.
        GameTestEngine session;
        session.engine.UseClock<engine::FixedClock>(At(2026, 12, 23));
        // Its own data directory is removed along with it, so it writes into the outer one, where
        // ReadSave looks.
        session.engine.SetDirectories(game.data.Directories());
        session.LoadFixture("app");
        session.OpenScene("Boot");
        GameInstance::Instance(session.engine)->PlayerRecord().finishedCount = 9;
    }
    EXPECT_EQ(ReadSave().finishedCount, 9);
}

TEST_F(GameInstanceTest, AskedForBeforeItIsPlacedThereIsNoneAndNothingIsLoadedOrSaved) {
    game.OpenScene("Empty");
    EXPECT_EQ(GameInstance::Instance(game.engine), nullptr);
    // Compares the complete log: asking reports the refusal and nothing else.
    EXPECT_EQ(game.capture->Messages(), Strings{"game::GameInstance is not allowed to create on demand! Destroy it!"});
    game.RunFrames(2);
    EXPECT_EQ(ads->InitializeCalls().size(), 0u);
    EXPECT_FALSE(GameInstance::HasInstance());
    EXPECT_EQ(game.engine.GetScene().FindByPath("SingletonInstance"), nullptr);
    // The directory appears with the first file written there, so its absence shows that nothing
    // was saved.
    EXPECT_FALSE(std::filesystem::exists(game.data.PersistentData()));
}

TEST_F(GameInstanceTest, AFailedSaveIsLoggedAndPlayGoesOnWithTheRecordInMemory) {
    GameInstance& instance = Start(At(2026, 12, 23));
    // A file where the data directory should be makes the write fail, even for a privileged user.
    std::filesystem::create_directories(game.data.PersistentData().parent_path());
    std::ofstream(game.data.PersistentData()) << "in the way";
    instance.PlayerRecord().rewardAdsLeft = 0;
    clock.Set(At(2026, 12, 24));

    // The result tells whether the record was refilled, not whether it reached the disk; the
    // failed write shows only in the log.
    EXPECT_TRUE(instance.TryRefreshRewardAdsCount(true));
    EXPECT_EQ(instance.PlayerRecord().rewardAdsLeft, 3);
    ASSERT_EQ(game.Problems().size(), 1u);
    // rfind with position 0 tests for a prefix; the system's reason that follows is left open.
    EXPECT_EQ(game.Problems().front().rfind("The save file " + SavePath().string() + " was not written: ", 0), 0u);
    game.RunFrames(3);

    // With the obstacle gone the same instance saves the refilled record, so a failed write does
    // not block later ones.
    std::filesystem::remove(game.data.PersistentData());
    EXPECT_TRUE(instance.SavePlayerRecord());
    EXPECT_EQ(ReadSave().rewardAdsLeft, 3);
}

TEST_F(GameInstanceTest, StartUpInitialisesTheAdsAndLogsWhenAnAdvertisementIsReady) {
    // Set before Start, so that initialisation can finish while no advertisement is ready; the two
    // messages are then seen apart.
    ads->SetReady(false);
    Start();
    ASSERT_EQ(ads->InitializeCalls().size(), 1u);
    EXPECT_EQ(ads->InitializeCalls()[0].gameId, "1111111");
    EXPECT_TRUE(game.capture->Contains("Initializing Ads for DesktopLinux"));
    game.RunFrames(3);
    EXPECT_TRUE(game.capture->Contains("Initialize Ads Done!!!"));
    EXPECT_FALSE(game.capture->Contains("Ads Init@@@@@@!!!!!!")) << "no advertisement is ready yet";
    ads->SetReady(true);
    // The instance goes on checking for readiness after initialisation is done, and one frame is
    // enough to notice it.
    game.RunFrames(1);
    EXPECT_EQ(CountOf("Ads Init@@@@@@!!!!!!"), 1);
    EXPECT_TRUE(game.engine.Services().Analytics().IsInitialized());
}

TEST_F(GameInstanceTest, SpawnsTheChosenShipOrReportsAnIndexWithoutOne) {
    GameInstance& instance = Start();
    instance.SetShipIndexToUse(0);
    EXPECT_EQ(instance.SpawnSelectedShip(), nullptr) << "this fixture offers no ships";
    EXPECT_EQ(game.Problems(), Strings{"GameInstance: no ship template at index 0."});
}

}  // namespace
}  // namespace game::test
