/*
 * Checks the short-lived cues of a run: the flash, vibration and shake after a hit, the glow of a
 * gained level and the banner of an approaching boss. Each cue is looked for soon after its cause
 * and, except for the banner, again later when it must be gone. The hit test runs both with and
 * without reduced motion.
 */
#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "game/app/GameInstance.h"
#include "game/core/GameApp.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/ui/FrontEndControls.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;

class HitFeedbackTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.OpenShippedGame());
        // The choice is made before the first frames run and well before the hit that it affects.
        GameInstance::IfStarted(game.engine)->Settings().reducedMotion = GetParam();
        game.engine.Services().Vibration().SetAvailable(true);
        game.RunFrames(2, kDisplayFrame);
    }
    bool Shown(const char* path) { return game.engine.GetScene().FindByPath(path)->IsActiveInHierarchy(); }

    GameTestEngine game;
};

// The flash and the vibration come with every hit; the shake only without reduced motion, and
// it moves the picture, never the view the game reads.
TEST_P(HitFeedbackTest, AHitFlashesVibratesAndShakesThePictureUnlessMotionIsReduced) {
    const bool reducedMotion = GetParam();
    // Taken before the hit, to compare with the view while the picture shakes.
    const engine::Vec3 view = RunCamera()->View().position;
    RunShip()->TakeDamage(1);
    game.RunFrames(3, kDisplayFrame);

    EXPECT_TRUE(Shown("Feedback/Edges"));
    // Taking the vibration also clears it, so a second call gives 0 and one hit cannot buzz twice.
    EXPECT_EQ(FrontEndControls::TakeVibration(game.engine), 120);
    EXPECT_EQ(FrontEndControls::TakeVibration(game.engine), 0) << "taken once";
    const engine::Vec2 offset = RunCamera()->DrawingOffset();
    EXPECT_EQ(engine::Length(offset) > 0.01f, !reducedMotion) << "shake with reduced motion " << reducedMotion;
    EXPECT_EQ(RunCamera()->View().position, view);

    // Half a second more, by which time both the flash and the shake have to be over.
    game.RunFrames(30, kDisplayFrame);
    EXPECT_FALSE(Shown("Feedback/Edges"));
    EXPECT_EQ(RunCamera()->DrawingOffset(), engine::Vec2{}) << "the picture comes back to rest";
}

// A level gained lights the level-up button's glow and a boss coming in shows the warning, each
// for a moment.
TEST(RunCuesTest, ALevelGlowsAndABossIsAnnouncedForAMoment) {
    GameTestEngine game;
    ASSERT_TRUE(game.OpenShippedGame());
    game.RunFrames(2, kDisplayFrame);
    const auto shown = [&](const char* path) { return game.engine.GetScene().FindByPath(path)->IsActiveInHierarchy(); };
    EXPECT_FALSE(shown("Gui/LevelUpGlow"));
    RunPlayerStats()->AddExperience(100);
    game.RunFrames(1, kDisplayFrame);
    EXPECT_TRUE(shown("Gui/LevelUpGlow"));
    EXPECT_TRUE(shown("Gui/LevelUpButton"));
    // One and a half seconds end the glow, though the level is still unresolved.
    game.RunFrames(90, kDisplayFrame);
    EXPECT_FALSE(shown("Gui/LevelUpGlow"));

    EXPECT_FALSE(shown("Feedback/BossBanner"));
    // Keeps hits from ending the run during the long wait for the boss.
    RunShip()->StartInvincible(1000);
    // Stops at the first frame that shows the banner, since it is gone again after a moment, and
    // gives up after 7200 frames, two minutes of play.
    for (int frame = 0; frame < 60 * 120 && !shown("Feedback/BossBanner"); ++frame) game.RunFrames(1, kDisplayFrame);
    EXPECT_TRUE(shown("Feedback/BossBanner")) << "the first boss is announced";
}

INSTANTIATE_TEST_SUITE_P(ReducedMotion, HitFeedbackTest, ::testing::Bool());

}  // namespace
}  // namespace game::test
