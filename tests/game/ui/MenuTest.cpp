/*
 * Drives the menu scene through its widgets and checks both what the player would see and what the
 * game instance remembers. Each test starts with its own engine, the loaded content and one frame
 * already run. Ship choices go in through the toggles and are read back from Instance(), which
 * keeps them across a reopening of the scene. Card book entries are opened directly and checked
 * through the labels and the picture of the shared detail view.
 */
#include "engine/content/ResourceStore.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameInstance.h"
#include "game/ui/CardBookItem.h"
#include "game/ui/MenuUI.h"
#include "tests/game/GameTestEngine.h"

#include <string>

namespace game::test {
namespace {

// The "menu" content: a menu with three ship toggles in one group, a hint, two
// card book entries sharing one detail view, and an empty game scene to start.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        game.LoadFixture("menu");
        game.OpenScene("MenuScene");
        game.RunFrames(1);
    }

    // The index becomes part of the path, so 2 looks up "Menu/Ships/Toggle2". The result is
    // dereferenced unchecked: pass only 0 to 2.
    engine::Toggle& ShipToggle(int index) {
        return *game.Find<engine::Toggle>("Menu/Ships/Toggle" + std::to_string(index));
    }
    GameInstance& Instance() { return *GameInstance::Instance(game.engine); }
    // Writes the count straight into the player record, so a test can set up a won run without
    // playing one.
    void SetWonRuns(int count) { Instance().PlayerRecord().finishedCount = count; }
    bool HintShown() { return game.engine.GetScene().FindByPath("Menu/Ships/Hint")->IsActiveInHierarchy(); }
    std::string Label(const std::string& path) { return game.Find<engine::Text>(path)->GetText(); }

    GameTestEngine game;
};

// The refused choice has to fall back in both places, the toggle group and the stored index, or
// the menu would show a different ship from the one that flies.
TEST_F(MenuTest, TheSecondShipStaysLockedUntilARunIsWon) {
    ShipToggle(1).SetIsOn(true);

    EXPECT_TRUE(ShipToggle(0).IsOn());
    EXPECT_FALSE(ShipToggle(1).IsOn());
    EXPECT_TRUE(HintShown());
    EXPECT_EQ(Instance().ShipIndexToUse(), 0);
}

TEST_F(MenuTest, AWonRunUnlocksTheSecondShip) {
    SetWonRuns(1);
    ShipToggle(1).SetIsOn(true);
    EXPECT_EQ(Instance().ShipIndexToUse(), 1);
    EXPECT_FALSE(HintShown());
}

// No won run is set up here, so accepting index 2 shows that the lock concerns index 1 alone.
TEST_F(MenuTest, ShipsAfterTheSecondAreNeverLocked) {
    ShipToggle(2).SetIsOn(true);
    EXPECT_EQ(Instance().ShipIndexToUse(), 2);
    EXPECT_FALSE(HintShown());
}

// The toggles are scene data that starts on the first ship; the choice lives on.
TEST_F(MenuTest, BackInTheMenuTheChosenShipIsShown) {
    ShipToggle(2).SetIsOn(true);
    game.OpenScene("MenuScene");
    game.RunFrames(1);
    EXPECT_TRUE(ShipToggle(2).IsOn());
    EXPECT_FALSE(ShipToggle(0).IsOn());
    EXPECT_EQ(Instance().ShipIndexToUse(), 2);
}

TEST_F(MenuTest, StartPlaysTheGameScene) {
    game.Find<MenuUI>("Menu")->StartGame();
    // A scene is loaded at the end of a frame, so its name is read only after one has run.
    game.RunFrames(1);
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
}

TEST_F(MenuTest, EntriesShowTheirPictureAndTitle) {
    EXPECT_EQ(Label("Menu/RedEntry/Title"), "Red card");
    EXPECT_EQ(game.Find<engine::Image>("Menu/RedEntry/Icon")->GetSprite(),
              game.engine.Resources().FindAsset<engine::Sprite>("RedSprite"));
    EXPECT_EQ(Label("Menu/BlueEntry/Title"), "Blue card");
}

TEST_F(MenuTest, OpeningTwoEntriesShowsTheSecondInTheSameView) {
    game.Find<CardBookItem>("Menu/RedEntry")->OpenDetail();
    EXPECT_TRUE(game.engine.GetScene().FindByPath("Menu/Detail")->IsActiveInHierarchy());
    EXPECT_EQ(Label("Menu/Detail/Desc"), "Makes things red.\nTwice.");

    // The red entry's detail is still open here. Title, text and picture must all be replaced,
    // with nothing left over from the first entry.
    game.Find<CardBookItem>("Menu/BlueEntry")->OpenDetail();
    EXPECT_EQ(Label("Menu/Detail/Title"), "Blue card");
    EXPECT_EQ(Label("Menu/Detail/Desc"), "Makes things blue.");
    EXPECT_EQ(game.Find<engine::Image>("Menu/Detail/Icon")->GetSprite(),
              game.engine.Resources().FindAsset<engine::Sprite>("BlueSprite"));
}

}  // namespace
}  // namespace game::test
