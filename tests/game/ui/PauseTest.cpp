/*
 * Plays the shipped game's pause from the outside and checks what stands still, what comes back
 * and when. A run is first brought into flight; the tests then try to open the pause by a control,
 * a button or a direct request, and read the outcome from the scene's objects, the engine's time
 * and FrontEndControls::IsPaused. Frames go on running while the game is paused, so real time
 * passes while game time must not. Order matters: a pause needs a flying run, and after a resume
 * the count has to run out before flight is back.
 */
#include "engine/Engine.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "game/core/RunLookup.h"
#include "game/ui/FrontEndControls.h"
#include "game/core/GameApp.h"
#include "game/core/GameWorld.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/PausePanel.h"
#include "game/ui/PlayerUpgradeSelectPanel.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/PressUncovered.h"
#include "tests/game/ui/ReadableLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace game::test {
namespace {

constexpr const char* kPanel = "PauseLayer/Panel";
constexpr const char* kCountdown = "PauseLayer/Countdown";
constexpr double kDisplayFrame = 1.0 / 60;

// The shipped game's pause, reached as a player reaches it: the controls the front ends press
// (Escape, a gamepad's Start, the window going out of sight) and presses on its buttons.
class PauseTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test goes on with a game that
    // did not open. The wait for flight matters because the tests compare against a run that is
    // moving.
    void SetUp() override {
        ASSERT_TRUE(game.OpenShippedGame());
        game.RunFrames(30);
        game.RunUntilTheRunFlies();
    }

    engine::GameObject& Object(const std::string& path) {
        engine::GameObject* object = game.engine.GetScene().FindByPath(path);
        if (!object) ADD_FAILURE() << "no " << path;
        return *object;
    }
    // The object has to be found even while hidden, so false means that it exists but is inactive,
    // by itself or through a parent. A wrong path is reported by Object instead of passing for a
    // hidden panel.
    bool Shown(const std::string& path) { return Object(path).IsActiveInHierarchy(); }
    void Press(const std::string& path) {
        PressUncovered(game.engine.GetScene(), input, Object(path), path);
    }
    // No frame runs between the press and the release, so a check straight after a Tap requires
    // the pause to have reacted within these calls.
    void Tap(const char* control) {
        game.engine.Input().PressControl(control);
        game.engine.Input().ReleaseControl(control);
    }
    // Turns seconds into display frames, 5 seconds being about 300. The cast rounds down, so a
    // span may come out one frame short, and a check should not sit exactly on a whole second.
    void RunSeconds(double seconds) { game.RunFrames(static_cast<int>(seconds / kDisplayFrame), kDisplayFrame); }
    PlayerAirplane& Ship() { return *RunShip(); }
    GameWorld& World() { return *RunWorld(); }
    std::string CountdownShown() { return Object(kCountdown).GetComponent<engine::Text>()->GetText(); }

    GameTestEngine game;
    engine::UiInput input;
};

// Nothing of the run moves while paused: game time, the ship's invincibility, the routines.
TEST_F(PauseTest, TheWindowGoingOutOfSightPausesEverythingUntilThePlayerResumes) {
    // The hit starts an invincibility that would run out by itself, which gives the pause a
    // running timer to hold.
    Ship().TakeDamage(1);
    ASSERT_TRUE(Ship().IsInvincible());
    const double gameTime = game.engine.GetTime().TimeSinceStart();
    const engine::Vec3 ship = Ship().GetTransform().Position();

    // The control is held for 5 seconds and let go for 2 more, so neither staying out of sight nor
    // coming back may resume the run.
    game.engine.Input().PressControl(FrontEndControls::kFocusLostControl);
    RunSeconds(5);
    game.engine.Input().ReleaseControl(FrontEndControls::kFocusLostControl);
    RunSeconds(2);

    EXPECT_TRUE(Shown(kPanel));
    EXPECT_TRUE(FrontEndControls::IsPaused(game.engine));
    // Compared exactly: a single frame of game time slipping through the 7 seconds would fail
    // here.
    EXPECT_EQ(game.engine.GetTime().TimeSinceStart(), gameTime);
    EXPECT_EQ(Ship().GetTransform().Position(), ship);
    EXPECT_TRUE(Ship().IsInvincible()) << "the invincibility waits too";
    EXPECT_FALSE(Shown("Gui/PauseButton"));
    EXPECT_TRUE(game.Problems().empty());
}

// The checks fall a little after each whole second. One frame and 1.1 seconds after the press
// about 1.12 seconds have passed and the count reads 2; at about 2.12 it reads 1, and at about
// 3.12 it is over.
TEST_F(PauseTest, ResumeCountsThreeTwoOneInRealTimeBeforeFlightGoesOn) {
    Press("Gui/PauseButton");
    ASSERT_TRUE(Shown(kPanel));
    const double gameTime = game.engine.GetTime().TimeSinceStart();

    Press("PauseLayer/Panel/Card/ResumeButton");
    game.RunFrames(1, kDisplayFrame);
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_EQ(CountdownShown(), "3");
    RunSeconds(1.1);
    EXPECT_EQ(CountdownShown(), "2");
    RunSeconds(1.0);
    EXPECT_EQ(CountdownShown(), "1");
    EXPECT_EQ(game.engine.GetTime().TimeSinceStart(), gameTime) << "no game time passes during the count";
    EXPECT_TRUE(FrontEndControls::IsPaused(game.engine));

    RunSeconds(1.0);
    EXPECT_FALSE(Shown(kCountdown));
    EXPECT_FALSE(FrontEndControls::IsPaused(game.engine));
    // The count ends at 3 seconds, so the last RunSeconds leaves about a tenth of a second of
    // flight in which game time can grow.
    EXPECT_GT(game.engine.GetTime().TimeSinceStart(), gameTime);
    EXPECT_TRUE(Shown("Gui/PauseButton"));
}

// Escape and a gamepad's Start both open the pause and resume from it; the window going out of
// sight only opens it.
TEST_F(PauseTest, EscapeAndStartToggleThePauseAndFocusLossOnlyOpensIt) {
    for (const char* control : {"<Keyboard>/escape", "<Gamepad>/start"}) {
        Tap(control);
        EXPECT_TRUE(Shown(kPanel)) << control;
        Tap(control);
        EXPECT_FALSE(Shown(kPanel)) << control;
        // Longer than the three-second count, so the next control in the loop meets a flying run
        // and not a count still going.
        RunSeconds(3.5);
        EXPECT_FALSE(FrontEndControls::IsPaused(game.engine)) << control;
    }
    EXPECT_TRUE(FrontEndControls::RequestPause(game.engine));
    EXPECT_TRUE(FrontEndControls::RequestPause(game.engine));
    EXPECT_TRUE(Shown(kPanel)) << "a second request keeps the pause";
}

TEST_F(PauseTest, APauseOverAnOpenChoiceReturnsToThatChoice) {
    auto* levelUp = game.Find<PlayerUpgradeSelectPanel>("ChoicePanels/LevelUpPanel");
    ASSERT_NE(levelUp, nullptr);
    // The choice stops the world by itself, before any pause is asked for. Two holds then lie on
    // top of each other, and resuming may lift just the pause's own.
    levelUp->OpenAndInit();
    ASSERT_TRUE(World().Paused());

    Tap("<Keyboard>/escape");
    ASSERT_TRUE(Shown(kPanel));
    Press("PauseLayer/Panel/Card/ResumeButton");
    game.RunFrames(1, kDisplayFrame);

    EXPECT_TRUE(Shown("ChoicePanels/LevelUpPanel")) << "the choice is still open";
    EXPECT_FALSE(Shown(kCountdown)) << "nothing moves under a choice, so there is no count";
    EXPECT_TRUE(World().Paused());
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 0);
}

TEST_F(PauseTest, AnEndedRunOrADeadShipIsNotPaused) {
    // With one point of health left, the one-point hit is deadly, and the next frame has the
    // game-over panel up.
    Ship().Health = 1;
    Ship().TakeDamage(1);
    game.RunFrames(1);
    ASSERT_TRUE(Shown("Gui/GameOverPanel"));
    EXPECT_FALSE(FrontEndControls::RequestPause(game.engine));
    Tap("<Keyboard>/escape");
    EXPECT_FALSE(Shown(kPanel));
}

TEST_F(PauseTest, RestartAndBackToMenuLeaveThePausedRunWithTimeRunning) {
    Tap("<Keyboard>/escape");
    Press("PauseLayer/Panel/Card/RestartRunButton");
    game.RunFrames(2);
    EXPECT_EQ(game.engine.GetScene().GetName(), "GameScene");
    EXPECT_FALSE(Shown(kPanel));
    // The time scale belongs to the engine and not to the scene, so a pause that left it at 0
    // would freeze the newly loaded run. The scene's name alone proves little here, as it is the
    // same before and after a restart.
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 1);

    Tap("<Keyboard>/escape");
    Press("PauseLayer/Panel/Card/MenuButton");
    game.RunFrames(2);
    EXPECT_EQ(game.engine.GetScene().GetName(), "MenuScene");
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 1);
    EXPECT_FALSE(FrontEndControls::RequestPause(game.engine)) << "the menu has nothing to pause";
}

}  // namespace
}  // namespace game::test
