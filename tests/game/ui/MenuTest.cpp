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

    engine::Toggle& ShipToggle(int index) {
        return *game.Find<engine::Toggle>("Menu/Ships/Toggle" + std::to_string(index));
    }
    GameInstance& Instance() { return *GameInstance::Instance; }
    bool HintShown() { return game.engine.GetScene().FindByPath("Menu/Ships/Hint")->IsActiveInHierarchy(); }
    std::string Label(const std::string& path) { return game.Find<engine::Text>(path)->GetText(); }

    GameTestEngine game;
};

TEST_F(MenuTest, StartPlaysTheGameScene) {
    game.Find<MenuUI>("Menu")->StartGame();
    game.RunFrames(1);
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
}

TEST_F(MenuTest, EntriesShowTheirPictureAndTitle) {
    EXPECT_EQ(Label("Menu/RedEntry/Title"), "Red card");
    EXPECT_EQ(game.Find<engine::Image>("Menu/RedEntry/Icon")->GetSprite(), game.engine.Resources().FindAsset<engine::Sprite>("RedSprite"));
    EXPECT_EQ(Label("Menu/BlueEntry/Title"), "Blue card");
}

TEST_F(MenuTest, OpeningTwoEntriesShowsTheSecondInTheSameView) {
    game.Find<CardBookItem>("Menu/RedEntry")->OpenDetail();
    EXPECT_TRUE(game.engine.GetScene().FindByPath("Menu/Detail")->IsActiveInHierarchy());
    EXPECT_EQ(Label("Menu/Detail/Desc"), "Makes things red.\nTwice.");

    game.Find<CardBookItem>("Menu/BlueEntry")->OpenDetail();
    EXPECT_EQ(Label("Menu/Detail/Title"), "Blue card");
    EXPECT_EQ(Label("Menu/Detail/Desc"), "Makes things blue.");
    EXPECT_EQ(game.Find<engine::Image>("Menu/Detail/Icon")->GetSprite(), game.engine.Resources().FindAsset<engine::Sprite>("BlueSprite"));
}

}  // namespace
}  // namespace game::test
