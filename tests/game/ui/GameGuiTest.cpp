/*
 * Plays on the stats, the ship and the world of a running game and reads the result back from the
 * labels, panels and sounds of the interface. Some parts follow a signal and are checked straight
 * after the call, such as the anti-matter label and the level-up button; the ship's numbers are
 * rewritten each frame and need one to run first. The win and game-over tests also follow the
 * order of events after the last boss and what reaches the save file.
 */
#include "engine/ui/Slider.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerBulletSpawner.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/ui/HudFixture.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <limits>

namespace game::test {
namespace {

class GameGuiTest : public HudFixture {
protected:
    // Looks at the waiting sounds without taking them, so it can be called repeatedly and counts
    // everything since the queue was last emptied.
    long LevelUpSounds() {
        const auto pending = game.engine.Audio().Pending();
        return std::count_if(pending.begin(), pending.end(),
                             [&](const engine::AudioEvent& event) { return event.clip == Gui().upgradeAudioClip; });
    }
    UpgradeObject& Card() { return game.engine.CreateObject("Card").AddComponent<UpgradeObject>(); }
};

// The label is one ahead of the stats: level 0 reads "1", and the 5 points that give level 1 turn
// it into "2".
TEST_F(GameGuiTest, ALevelUpShowsTheNextLevelTheButtonAndOneSound) {
    EXPECT_EQ(Label("Gui/Level"), "1");
    EXPECT_FALSE(IsActive("Gui/LevelUpButton"));
    EXPECT_EQ(LevelUpSounds(), 0);

    Stats().AddExperience(5);
    game.RunFrames(1);

    EXPECT_EQ(Label("Gui/Level"), "2");
    EXPECT_TRUE(IsActive("Gui/LevelUpButton"));
    EXPECT_EQ(LevelUpSounds(), 1);
}

// With a threshold of 5, ten points give two levels in one call, which raises one signal and so
// plays one sound. The button stays while fewer levels are resolved than gained: 1 of 2 keeps it,
// 2 of 2 hides it.
TEST_F(GameGuiTest, TwoLevelsAtOncePlayOneSoundAndKeepTheButtonUntilBothAreResolved) {
    Stats().AddExperience(10);
    EXPECT_EQ(Stats().Level(), 2);
    EXPECT_EQ(LevelUpSounds(), 1);

    Stats().ResolveLevel(Card());
    EXPECT_TRUE(IsActive("Gui/LevelUpButton"));
    Stats().ResolveLevel(Card());
    EXPECT_FALSE(IsActive("Gui/LevelUpButton"));
}

TEST_F(GameGuiTest, EnemyIncreasesAreShownAsFactors) {
    struct Case {
        const char* label;
        std::function<void(GameWorldNumerics&)> change;
        const char* shown;
    };
    // Speeds and numbers are stored as an increase over one and shown with that one added, so 0.5
    // reads "1.5" and 2 reads "3". Health is shown as stored.
    const Case cases[] = {
        {"Gui/WhiteSpeed", [](GameWorldNumerics&) {}, "1"},
        {"Gui/WhiteSpeed", [](GameWorldNumerics& n) { n.whiteEnemySpeedIncrease = 0.5f; }, "1.5"},
        {"Gui/BlackSpeed", [](GameWorldNumerics& n) { n.blackEnemySpeedIncrease = 1.25f; }, "2.25"},
        {"Gui/BlackNumber", [](GameWorldNumerics&) {}, "1"},
        {"Gui/BlackNumber", [](GameWorldNumerics& n) { n.blackEnemyNumIncrease = 2; }, "3"},
        {"Gui/WhiteNumber", [](GameWorldNumerics& n) { n.whiteEnemyNumIncrease = 1; }, "2"},
        {"Gui/WhiteHealth", [](GameWorldNumerics& n) { n.whiteEnemyHealth = 4; }, "4"},
        {"Gui/BlackHealth", [](GameWorldNumerics& n) { n.blackEnemyHealth = 12; }, "12"},
    };
    for (const Case& c : cases) {
        // Each row starts from default numbers, so no change carries over from the row before.
        World().WorldNumerics() = GameWorldNumerics{};
        c.change(World().WorldNumerics());
        Gui().Refresh();
        EXPECT_EQ(Label(c.label), c.shown) << c.label;
    }
}

TEST_F(GameGuiTest, TheShipsNumbersAreRewrittenEveryFrame) {
    Ship().Health = 3;
    Ship().BulletSpawner()->SetBlackBulletDamage(3);
    Stats().AddExperience(2);
    Stats().SetTraveledDistance(41.7f);
    game.RunFrames(1);

    EXPECT_EQ(Label("Gui/Hp"), "3/5");
    EXPECT_EQ(Label("Gui/WhiteDamage"), "1");
    EXPECT_EQ(Label("Gui/BlackDamage"), "3");
    // Two points of the five needed fill the bar to 0.4.
    EXPECT_FLOAT_EQ(game.Find<engine::Slider>("Gui/Experience")->Value(), 0.4f);
    // Score and round are compared with what the game holds after the frame, not with fixed
    // numbers, since the run goes on during that frame.
    EXPECT_EQ(Label("Gui/Score"), std::to_string(Stats().Score()));
    EXPECT_EQ(Label("Gui/Round"), std::to_string(World().CurrentRound()));
}

// Without a positive threshold no level can be gained; the bar stays empty instead
// of showing a division by zero.
TEST_F(GameGuiTest, ALevelWithoutAThresholdShowsAnEmptyBar) {
    RunSettings()->experienceToLevelUp.clear();
    Stats().AddExperience(3);
    game.RunFrames(1);
    EXPECT_EQ(game.Find<engine::Slider>("Gui/Experience")->Value(), 0.0f);
}

TEST_F(GameGuiTest, TheAntiMatterCountIsShownWhenItChanges) {
    EXPECT_EQ(Label("Gui/AntiMatter"), "2");
    Stats().ChangeAntiMatterCount(3);
    // No frame has run since the change, so the label must have been written by the signal.
    EXPECT_EQ(Label("Gui/AntiMatter"), "5");
}

TEST_F(GameGuiTest, TheShipsDeathOpensTheGameOverPanel) {
    KillShip();
    EXPECT_TRUE(IsActive("Gui/GameOverPanel"));
    EXPECT_FALSE(IsActive("Gui/GameWinPanel"));
}

TEST_F(GameGuiTest, TheLastBossStopsTheWorldRecordsTheWinAndShowsTheWinPanelTwoSecondsLater) {
    // Two of the three bosses are not a win, however long the run goes on.
    Stats().OnBossDestroyed();
    Stats().OnBossDestroyed();
    game.RunFrames(150);
    EXPECT_TRUE(World().IsMovingRoot());
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, 0);
    EXPECT_FALSE(IsActive("Gui/GameWinPanel"));

    Stats().OnBossDestroyed();
    EXPECT_FALSE(World().IsMovingRoot());
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, 1);
    // The win is on disk as soon as the third boss falls, before the panel is shown. The fallback
    // of -1 makes a missing member fail.
    EXPECT_EQ(SavedFile().value("finishedCount", -1), 1);
    // The delay ends between 95 and 105 frames after the kill; the gap leaves room for rounding in
    // the summed frame times.
    game.RunFrames(95);
    EXPECT_FALSE(IsActive("Gui/GameWinPanel"));
    game.RunFrames(10);
    EXPECT_TRUE(IsActive("Gui/GameWinPanel"));
    EXPECT_FALSE(IsActive("Gui/GameOverPanel"));
}

// Adding one to the largest int would overflow, so the count has to stop there, in memory and in
// the file.
TEST_F(GameGuiTest, AWinCountAtTheLargestNumberStaysThere) {
    Instance().PlayerRecord().finishedCount = std::numeric_limits<int>::max();
    for (int boss = 0; boss < 3; ++boss) Stats().OnBossDestroyed();
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, std::numeric_limits<int>::max());
    EXPECT_EQ(SavedFile().value("finishedCount", -1), std::numeric_limits<int>::max());
}

// A won run records its score as the best as a lost one does; the save keeps its five members.
TEST_F(GameGuiTest, AWonRunRecordsItsScoreAsTheBestScore) {
    Instance().PlayerRecord().maxScore = 30;
    // 40 kills and a distance of 2.5 make 42.5, cut to 42, which beats the earlier best of 30.
    Stats().SetDestroyedEnemies(40);
    Stats().SetTraveledDistance(2.5f);
    for (int boss = 0; boss < 3; ++boss) Stats().OnBossDestroyed();

    EXPECT_EQ(Instance().PlayerRecord().maxScore, 42);
    std::ifstream file(game.data.PersistentData() / "player-save.json");
    // The ordered parser keeps the members as they stand in the file, so the list below checks
    // their order as well as their names.
    const auto saved = nlohmann::ordered_json::parse(file);
    EXPECT_EQ(saved.value("maxScore", -1), 42);
    std::vector<std::string> members;
    for (const auto& [name, value] : saved.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"maxScore", "metaCurrency", "rewardAdsLeft",
                                                 "lastRewardsRefreshTick", "finishedCount"}));
}

TEST_F(GameGuiTest, DyingWithinTheTwoSecondsAfterTheLastBossEndsInGameOver) {
    for (int boss = 0; boss < 3; ++boss) Stats().OnBossDestroyed();
    game.RunFrames(50);
    KillShip();
    EXPECT_TRUE(IsActive("Gui/GameOverPanel"));
    // 150 frames after the last boss the win panel would long have appeared, so the death must
    // have called it off.
    game.RunFrames(100);
    EXPECT_TRUE(IsActive("Gui/GameOverPanel"));
    EXPECT_FALSE(IsActive("Gui/GameWinPanel"));
}

}  // namespace
}  // namespace game::test
