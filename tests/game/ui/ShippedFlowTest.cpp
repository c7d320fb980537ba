#include "engine/platform/DateTime.h"
#include "engine/platform/FixedClock.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "game/app/GameInstance.h"
#include "game/bosses/Boss.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/PressUncovered.h"
#include "tests/game/ui/ReadableLayout.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

// The shipped game played through its interface as a person would: every step is a
// press on the centre of a button's rect, which must be the top-most thing there.
constexpr double kDisplayFrame = 1.0 / 60;

class ShippedFlowTest : public ::testing::Test {
protected:
    static constexpr engine::DateTime kToday{2026, 12, 23, 12};

    void SetUp() override {
        game.LoadShippedContent();
        ASSERT_FALSE(HasFailure());
        game.OpenScene(game.engine.Settings().firstScene);
        RunUntilScene("MenuScene");
    }

    // A scene is loaded at the end of a frame; its first-frame steps run in the next one.
    void RunUntilScene(const std::string& name) {
        for (int frame = 0; frame < 10 && game.engine.GetScene().GetName() != name; ++frame) game.RunFrames(1);
        ASSERT_EQ(game.engine.GetScene().GetName(), name);
        game.RunFrames(1);
    }
    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = game.engine.GetScene().FindByPath(path);
        if (!object) ADD_FAILURE() << "no " << path;
        return *object;
    }
    // A press and a release on the middle of the object's rect.
    void Press(const std::string& path) {
        PressUncovered(game.engine.GetScene(), input, Object(path), path);
    }
    std::string Label(const std::string& path) { return Object(path).GetComponent<engine::Text>()->GetText(); }
    bool Shown(const std::string& path) { return Object(path).IsActiveInHierarchy(); }
    PlayerAirplane& Ship() { return *RunShip(); }
    // Hit after hit, each once the last one's invincibility is over.
    // One point at a time, past each hit's invincibility; no frame runs after the last hit, so
    // that bullets still in flight cannot score after the game-over panel has shown the score.
    void Die() {
        Ship().TakeDamage(1);
        while (Ship().Health > 0) {
            game.RunFrames(70);
            Ship().TakeDamage(1);
        }
    }
    GameInstance& Instance() { return *GameInstance::Instance(game.engine); }
    Boss* ActiveBoss() {
        for (const engine::GameObject* root : game.engine.GetScene().Roots()) {
            for (Boss* boss : root->GetComponentsInChildren<Boss>()) return boss;
        }
        return nullptr;
    }
    int SavedFinishedCount() {
        std::ifstream file(game.data.PersistentData() / "player-save.json");
        return file ? nlohmann::json::parse(file).value("finishedCount", -1) : -1;
    }

    GameTestEngine game;
    engine::FixedClock& clock = game.engine.UseClock<engine::FixedClock>(kToday.Ticks());
    engine::ScriptedRewardedAds& ads = game.engine.Services().UseAds<engine::ScriptedRewardedAds>();
    engine::UiInput input;
};

TEST_F(ShippedFlowTest, MenuStartDeathReviveDeathRestart) {
    Press("Menu/StartButton");
    RunUntilScene("GameScene");
    game.RunFrames(120);
    EXPECT_EQ(Label("Gui/Hud/Health"), "4/4");
    EXPECT_EQ(Label("Gui/Hud/Level"), "1");
    EXPECT_FALSE(Shown("Gui/LevelUpButton"));
    Ship().PlayerStats().AddExperience(5);
    game.RunFrames(1);
    EXPECT_EQ(Label("Gui/Hud/Level"), "2");
    Press("Gui/LevelUpButton");
    EXPECT_TRUE(Shown("ChoicePanels/LevelUpPanel"));
    Press("ChoicePanels/LevelUpPanel/NoUpgrade");
    EXPECT_FALSE(Shown("ChoicePanels/LevelUpPanel"));
    game.RunFrames(1);

    Die();
    ASSERT_TRUE(Shown("Gui/GameOverPanel"));
    const int score = Ship().PlayerStats().Score();
    EXPECT_GT(score, 0);
    EXPECT_EQ(Label("Gui/GameOverPanel/Card/EndScore"), std::to_string(score));
    EXPECT_EQ(Label("Gui/GameOverPanel/Card/HighScore"), std::to_string(score));
    EXPECT_EQ(Label("Gui/GameOverPanel/Card/ReviveButton/AdsLeft"), "1/1");
    EXPECT_FALSE(RunWorld()->IsMovingRoot());

    Press("Gui/GameOverPanel/Card/ReviveButton");
    game.RunFrames(3);
    EXPECT_FALSE(Shown("Gui/GameOverPanel"));
    EXPECT_TRUE(Ship().GetGameObject().IsActiveSelf());
    EXPECT_EQ(Label("Gui/Hud/Health"), "2/4");
    EXPECT_TRUE(RunWorld()->IsMovingRoot());

    game.RunFrames(120);
    Die();
    ASSERT_TRUE(Shown("Gui/GameOverPanel"));
    EXPECT_EQ(Label("Gui/GameOverPanel/Card/ReviveButton/AdsLeft"), "0/1");
    EXPECT_FALSE(Object("Gui/GameOverPanel/Card/ReviveButton").GetComponent<engine::Selectable>()->IsInteractable());
    const int best = Instance().PlayerRecord().maxScore;
    EXPECT_GE(best, score);

    Press("Gui/GameOverPanel/Card/RestartButton");
    game.RunFrames(1);
    RunUntilScene("GameScene");
    EXPECT_FALSE(Shown("Gui/GameOverPanel"));
    EXPECT_EQ(Label("Gui/Hud/Health"), "4/4");
    EXPECT_EQ(Label("Gui/Hud/Score"), "0");

    Die();
    EXPECT_EQ(Label("Gui/GameOverPanel/Card/HighScore"), std::to_string(best));
    EXPECT_EQ(game.Problems(), std::vector<std::string>{});
}

// The last boss has fallen and the win is recorded, but the ship dies before the win panel
// opens: the game over offers its revive, and the revived ship finds the run won.
TEST_F(ShippedFlowTest, AShipRevivedAfterTheLastBossFellEndsItsRunWithTheWinPanel) {
    Press("Menu/StartButton");
    RunUntilScene("GameScene");
    game.RunFrames(60);
    RunSettings()->gameRoundToEnd = 1;
    Ship().PlayerStats().OnBossDestroyed();
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, 1);
    Ship().TakeDamage(Ship().Health);  // one blow, well within the two seconds
    ASSERT_TRUE(Shown("Gui/GameOverPanel"));
    game.RunFrames(130, kDisplayFrame);
    EXPECT_TRUE(Shown("Gui/GameOverPanel"));
    EXPECT_FALSE(Shown("Gui/GameWinPanel"));

    Press("Gui/GameOverPanel/Card/ReviveButton");
    game.RunFrames(3);
    EXPECT_FALSE(Shown("Gui/GameOverPanel"));
    EXPECT_TRUE(Shown("Gui/GameWinPanel"));
    EXPECT_FALSE(RunWorld()->IsMovingRoot());
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, 1);
    EXPECT_EQ(game.Problems(), std::vector<std::string>{});
}

TEST_F(ShippedFlowTest, AWonRunIsSavedAndUnlocksTheWedgeInTheMenu) {
    Press("Menu/Ships/WedgeToggle");
    EXPECT_TRUE(Shown("Menu/Ships/UnlockHint"));
    EXPECT_EQ(Instance().ShipIndexToUse(), 0);
    Press("Menu/StartButton");
    RunUntilScene("GameScene");
    game.RunFrames(60);

    // A quick win: the run ends with its first boss, and the ship cannot be hurt on the way.
    RunSettings()->gameRoundToEnd = 1;
    Ship().StartInvincible(1000);
    Boss* boss = nullptr;
    for (int frame = 0; frame < 120 * 60 && !boss; ++frame) {
        game.RunFrames(1, kDisplayFrame);
        boss = ActiveBoss();
    }
    ASSERT_NE(boss, nullptr) << "no boss came within two minutes";
    game.RunFrames(1, kDisplayFrame);
    game.RunUntilTheRunFlies();  // the boss's tip holds the run for a moment
    EXPECT_FALSE(RunWorld()->IsMovingRoot());  // the fight holds the world
    boss->Die();
    EXPECT_FALSE(RunWorld()->IsMovingRoot());
    EXPECT_FALSE(Shown("Gui/GameWinPanel"));
    game.RunFrames(130, kDisplayFrame);
    ASSERT_TRUE(Shown("Gui/GameWinPanel"));
    EXPECT_EQ(Instance().PlayerRecord().finishedCount, 1);
    EXPECT_EQ(SavedFinishedCount(), 1);

    Press("Gui/GameWinPanel/Card/BackButton");
    RunUntilScene("MenuScene");
    EXPECT_FALSE(Shown("Menu/Ships/UnlockHint"));
    Press("Menu/Ships/WedgeToggle");
    EXPECT_FALSE(Shown("Menu/Ships/UnlockHint"));
    EXPECT_EQ(Instance().ShipIndexToUse(), 1);

    Press("Menu/StartButton");
    RunUntilScene("GameScene");
    EXPECT_EQ(Ship().GetGameObject().GetName(), "ShipWedge");
    game.RunFrames(2);
    EXPECT_EQ(Label("Gui/Hud/Health"), "3/3");
    EXPECT_EQ(game.Problems(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
