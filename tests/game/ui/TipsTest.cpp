/*
 * Plays runs of the shipped game frame by frame and checks which tip shows, when it holds the
 * world, where it stands and what the settings file remembers. The director is asked for the tip
 * now showing, an empty name meaning none, while the file gives the tips already seen. Both the
 * seen list and the showTips setting can keep a tip away, so a test of one has to rule out the
 * other. Waits are counted in frames of a sixtieth of a second, often from the director's own
 * timings.
 */
#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/app/GameInstance.h"
#include "game/autopilot/AutopilotRun.h"
#include "engine/camera/Camera.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/TipsDirector.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;

// The shipped first run's tips, played on a fresh player's files.
class TipsTest : public ::testing::Test {
protected:
    // Two frames are enough for a fresh player's first tip to be up, and the tests below start
    // from that state.
    void OpenRun() {
        ASSERT_TRUE(game.OpenShippedGame());
        game.RunFrames(2, kDisplayFrame);
    }
    // Looked up on each call, because opening a scene again replaces its objects and a kept
    // reference would point into the old one.
    TipsDirector& Tips() { return *game.Find<TipsDirector>("Tips"); }
    PlayerAirplane& Ship() { return *RunShip(); }
    std::vector<std::string> SeenInFile() {
        std::ifstream file(game.data.PersistentData() / "settings.json");
        // No file and a file without the list both count as nothing seen.
        if (!file) return {};
        return nlohmann::json::parse(file).value("tipsSeen", std::vector<std::string>{});
    }
    // The seconds until the director shows another tip, at most `limit`.
    void RunUntilTip(std::string_view tip, double limit = 20) {
        // The tip is checked before a frame is run, so one already showing costs no time. The
        // default limit of 20 seconds comes to about 1200 frames.
        for (double t = 0; t < limit && Tips().Showing() != tip; t += kDisplayFrame) game.RunFrames(1, kDisplayFrame);
        ASSERT_EQ(Tips().Showing(), tip);
    }

    GameTestEngine game;
};

TEST_F(TipsTest, AFirstRunTeachesSteeringThenTheColoursEachOnceAndTheFileRemembersThem) {
    OpenRun();
    EXPECT_EQ(Tips().Showing(), "Steer");
    // The tip is in the file while it is still showing, so a player who quits halfway through it
    // will not meet it again.
    EXPECT_EQ(SeenInFile(), std::vector<std::string>{"Steer"});
    EXPECT_EQ(game.Find<engine::Text>("Tips/TopTip/Label")->GetText(), "Drag anywhere to steer the ship.");
    RunUntilTip("Colours");
    RunUntilTip("Switch");
    EXPECT_EQ(SeenInFile(), (std::vector<std::string>{"Steer", "Colours", "Switch"}));

    // A second run shows none of them again.
    game.OpenScene("GameScene");
    game.RunFrames(30 * 60, kDisplayFrame);
    const std::string shown(Tips().Showing());
    // Another tip may well show in the second run; what counts is that it is none of the three
    // already seen.
    EXPECT_TRUE(shown != "Steer" && shown != "Colours" && shown != "Switch") << shown;
}

TEST_F(TipsTest, ANewTipHoldsTheWorldForAMomentThenStaysWhilePlayGoesOn) {
    OpenRun();
    ASSERT_EQ(Tips().Showing(), "Steer");
    EXPECT_TRUE(RunWorld()->TimeStopped());
    // The cast drops a part of a frame, and the two extra frames carry the run past the end of the
    // hold.
    game.RunFrames(static_cast<int>(Tips().holdSeconds * 60) + 2, kDisplayFrame);
    EXPECT_FALSE(RunWorld()->TimeStopped());
    EXPECT_EQ(Tips().Showing(), "Steer");
}

TEST_F(TipsTest, ATipNeverCoversTheShip) {
    OpenRun();
    ASSERT_EQ(Tips().Showing(), "Steer");
    // Pushes the ship one way and then back the other, so that the tip's place is checked for two
    // different positions.
    for (const float push : {30.0f, -30.0f}) {
        Ship().MoveDelta({0, push});
        game.RunFrames(1, kDisplayFrame);
        const engine::GameObject* top = game.engine.GetScene().FindByPath("Tips/TopTip");
        const engine::GameObject* bottom = game.engine.GetScene().FindByPath("Tips/BottomTip");
        const engine::GameObject* shown = top->IsActiveInHierarchy() ? top : bottom;
        // Exactly one of the two places is in use, which also makes the choice in the line above
        // sound.
        ASSERT_NE(top->IsActiveInHierarchy(), bottom->IsActiveInHierarchy());
        const engine::ScreenRect rect = shown->GetComponent<engine::UiRect>()->GetScreenRect();
        const engine::Vec2 ship = RunCamera()->WorldToScreen(Ship().GetTransform().Position());
        // Height alone is compared, with 100 units to spare on both sides: a tip from 1600 to 1800
        // would rule out a ship anywhere from 1500 to 1900, however far to the side.
        EXPECT_FALSE(ship.y >= rect.min.y - 100 && ship.y <= rect.max.y + 100) << "the tip is away from the ship at " << ship;
    }
}

TEST_F(TipsTest, TipsSwitchedOffShowNothingAndAnAutopilotPlayerHasSeenEveryTip) {
    game.LoadShippedContent();
    // Done before the first scene opens, so the run starts with the full list of seen tips already
    // on file.
    ASSERT_TRUE(AutopilotRun::UnlockEveryShip(game.engine));
    EXPECT_EQ(SeenInFile().size(), TipsDirector::kTipNames.size());
    game.OpenScene(game.engine.Settings().firstScene);
    game.OpenScene("GameScene");
    game.RunFrames(20 * 60, kDisplayFrame);
    EXPECT_EQ(Tips().Showing(), "");

    // Back to default settings, so that the seen list filled above cannot be what keeps the screen
    // empty. The second half then depends on showTips alone.
    GameInstance::IfStarted(game.engine)->Settings() = {};
    GameInstance::IfStarted(game.engine)->Settings().showTips = false;
    game.OpenScene("GameScene");
    game.RunFrames(20 * 60, kDisplayFrame);
    EXPECT_EQ(Tips().Showing(), "");
}

// Tips switched off for a while are not thereby done with: switched on again in the run, the
// next situation met still shows its tip.
TEST_F(TipsTest, TipsSwitchedOnAgainInARunShowTheSituationsNotYetSeen) {
    OpenRun();
    GameInstance::IfStarted(game.engine)->Settings().showTips = false;
    // Waits out the tip that was showing when the setting changed, so the empty name checked next
    // is not just an early look.
    game.RunFrames(static_cast<int>(Tips().showSeconds * 60) + 2, kDisplayFrame);
    ASSERT_EQ(Tips().Showing(), "");
    // Reaches the moment for "Colours" while tips are off. Had the director marked it as seen
    // here, it could not appear once they are on again.
    game.RunFrames(static_cast<int>(Tips().coloursAfterSeconds * 60), kDisplayFrame);
    EXPECT_EQ(Tips().Showing(), "") << "tips off show nothing";
    GameInstance::IfStarted(game.engine)->Settings().showTips = true;
    game.RunFrames(2, kDisplayFrame);
    EXPECT_EQ(Tips().Showing(), "Colours");
}

}  // namespace
}  // namespace game::test
