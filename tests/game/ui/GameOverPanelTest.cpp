/*
 * Checks the panels that end a run: keeping the best score, reviving through an advertisement,
 * refilling the day's revives, and leaving by restart or to the menu. Most tests kill the ship
 * with a chosen score, which opens the panel, then press revive and run frames until the scripted
 * advertisement has reported back. The outcome is read from the ship, the panel, the player record
 * and the saved file.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "game/app/PlayerSaveData.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/GameWinPanel.h"
#include "tests/game/ui/HudFixture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game::test {
namespace {

// Ticks of 100 nanoseconds: 86,400 seconds times 10,000,000.
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

class GameOverPanelTest : public HudFixture {
protected:
    PlayerSaveData& Record() { return Instance().PlayerRecord(); }
    GameOverPanel& Panel() { return *game.Find<GameOverPanel>("Gui/GameOverPanel"); }
    engine::Button& ReviveButton() { return *game.Find<engine::Button>("Gui/GameOverPanel/Revive"); }
    // Without kills the score equals the distance, so a distance of 10 scores 10. It is set before
    // the death because the panel opens during KillShip.
    void DieWithScore(int score) {
        Stats().SetTraveledDistance(static_cast<float>(score));
        KillShip();
    }
    // A person presses the revive button, then the advertisement plays out.
    void PressRevive() {
        ReviveButton().Click();
        // The result arrives in a later frame and not inside Click, so the frames are needed
        // before anything is checked.
        game.RunFrames(3);
    }
    std::vector<std::string> Warnings() { return game.Problems(); }
};

TEST_F(GameOverPanelTest, TheBestScoreIsKeptAndSavedEveryTime) {
    struct Case {
        int best;
        int run;
        const char* shownBest;
    };
    for (const Case& c : {Case{120, 80, "120"}, Case{120, 150, "150"}}) {
        // Both cases share one scene, so the best score is set anew. A run of 80 leaves 120
        // standing, while 150 replaces it.
        Record().maxScore = c.best;
        Stats().SetTraveledDistance(static_cast<float>(c.run));
        Panel().ShowPanel();
        EXPECT_EQ(Label("Gui/GameOverPanel/EndScore"), std::to_string(c.run));
        EXPECT_EQ(Label("Gui/GameOverPanel/HighScore"), c.shownBest);
        EXPECT_EQ(SavedFile().value("maxScore", -1), std::stoi(c.shownBest));
    }
}

TEST_F(GameOverPanelTest, ACompletedAdvertisementRevivesOnceAndUsesTheDaysOnlyRevive) {
    DieWithScore(10);
    EXPECT_EQ(Label("Gui/GameOverPanel/AdsLeft"), "1/1");
    EXPECT_TRUE(ReviveButton().IsInteractable());

    PressRevive();

    EXPECT_TRUE(Ship().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Ship().Health, 2);  // two added to the 0 left at death
    EXPECT_FALSE(IsActive("Gui/GameOverPanel"));
    EXPECT_TRUE(World().IsMovingRoot());
    // The revive is spent in the record and in the file alike, so reopening the game would not
    // give it back.
    EXPECT_EQ(Record().rewardAdsLeft, 0);
    EXPECT_EQ(SavedFile().value("rewardAdsLeft", -1), 0);

    game.RunFrames(100);  // past the invincibility of the revive
    KillShip();
    EXPECT_TRUE(IsActive("Gui/GameOverPanel"));
    EXPECT_EQ(Label("Gui/GameOverPanel/AdsLeft"), "0/1");
    EXPECT_FALSE(ReviveButton().IsInteractable());
}

TEST_F(GameOverPanelTest, ASkippedAdvertisementLeavesEverythingAsItWas) {
    // Decides how the next show ends, so it must be set before the button is pressed.
    ads.CompleteShows(engine::ShowCompletionState::Skipped);
    DieWithScore(10);
    PressRevive();

    EXPECT_FALSE(Ship().GetGameObject().IsActiveSelf());
    EXPECT_TRUE(IsActive("Gui/GameOverPanel"));
    EXPECT_EQ(Label("Gui/GameOverPanel/AdsLeft"), "1/1");
    // Only a completed show costs a revive.
    EXPECT_EQ(Record().rewardAdsLeft, 1);
    EXPECT_TRUE(ReviveButton().IsInteractable());
}

// One advertisement, one revive: a press while one is shown is not taken, and a
// failed show gives the button back instead of waiting for ever.
TEST_F(GameOverPanelTest, AFailedShowGivesTheButtonBackAndALaterCompletedOneRevivesOnce) {
    ads.FailShows(engine::AdsShowError::NoConnection, "offline");
    DieWithScore(10);

    ReviveButton().Click();
    EXPECT_FALSE(ReviveButton().IsInteractable());
    ReviveButton().Click();  // taken by nothing: the first show is still under way
    game.RunFrames(3);

    // Two presses made one request, because the second came while the first show was running.
    EXPECT_EQ(ads.ShowRequests().size(), 1u);
    EXPECT_EQ(Warnings(), std::vector<std::string>{"Show Ads failed: [NoConnection], offline!"});
    EXPECT_TRUE(ReviveButton().IsInteractable());
    EXPECT_FALSE(Ship().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Record().rewardAdsLeft, 1);

    ads.CompleteShows(engine::ShowCompletionState::Completed);
    ReviveButton().Click();
    // Falls into the running show again: requests rise from 1 to 2, not 3, and health ends at 2
    // rather than 4.
    ReviveButton().Click();
    game.RunFrames(3);

    EXPECT_EQ(ads.ShowRequests().size(), 2u);
    EXPECT_EQ(Ship().Health, 2);
    EXPECT_EQ(Record().rewardAdsLeft, 0);
}

TEST_F(GameOverPanelTest, WithoutAReadyAdvertisementOnlyRestartIsOffered) {
    // Set before the death, since the panel decides on opening whether to offer the button.
    ads.SetReady(false);
    DieWithScore(10);
    EXPECT_FALSE(game.engine.GetScene().FindByPath("Gui/GameOverPanel/Revive")->IsActiveSelf());
}

TEST_F(GameOverPanelTest, ANewDayRefillsTheRevivesBeforeThePanelShowsThem) {
    Record().rewardAdsLeft = 0;
    // One whole day later the empty count must be refilled before the label is written, or it
    // would read 0/1.
    clock.Advance(kTicksPerDay);
    DieWithScore(10);
    EXPECT_EQ(Label("Gui/GameOverPanel/AdsLeft"), "1/1");
    EXPECT_TRUE(ReviveButton().IsInteractable());
    EXPECT_EQ(SavedFile().value("rewardAdsLeft", -1), 1);
}

TEST_F(GameOverPanelTest, RestartOpensAFreshRun) {
    DieWithScore(10);
    Panel().RestartGame();
    game.RunFrames(2);  // the scene is replaced at the end of the first
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
    // Full health and a score of 0, after a death with 10, show a new run and not the old one
    // resumed.
    EXPECT_EQ(Ship().Health, 5);
    EXPECT_EQ(Stats().Score(), 0);
    EXPECT_FALSE(IsActive("Gui/GameOverPanel"));
}

TEST_F(GameOverPanelTest, TheWinPanelLeadsBackToTheMenu) {
    game.Find<GameWinPanel>("Gui/GameWinPanel")->Back();
    game.RunFrames(1);
    EXPECT_EQ(game.engine.GetScene().GetName(), "MenuScene");
}

}  // namespace
}  // namespace game::test
