/*
 * Checks what the run root sets up when the scene opens and how it answers the ship's events. The
 * event tests first put a counting display into the root's gui field, then raise the ship's events
 * directly, so no real hit or death has to be staged. What the root did is read from the display's
 * counters and from whether the level still scrolls.
 */
#include "engine/camera/Camera.h"
#include "game/core/CameraController.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/core/RunFixture.h"

namespace game::test {
namespace {

using GameAppTest = RunFixture;

TEST_F(GameAppTest, OpeningSizesTheCameraStacksTheWorldAndPlacesTheShipBelowTheCamera) {
    GameApp& app = App();
    EXPECT_EQ(RunRoot(), &app);
    // The scene gives the camera size 3; the run's camera height replaces it.
    EXPECT_FLOAT_EQ(app.cameraController->Camera()->OrthographicSize(), 5);
    EXPECT_EQ(World().TotalSectionCount(), 3);
    PlayerAirplane* ship = app.PlayerShip();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->GetGameObject().GetName(), "Ship");
    // The template stands at (5, 5, 2); the run puts the ship 3 below the camera, at depth 0.
    EXPECT_EQ(ship->GetTransform().Position(), (engine::Vec3{0, -3, 0}));
}

TEST_F(GameAppTest, DeathShowsTheEndAndStopsScrollingReviveResumesAndRefreshes) {
    auto& gui = App().GetGameObject().AddComponent<CountingGui>();
    App().gui = gui;
    PlayerAirplane& ship = *App().PlayerShip();

    ship.died.Raise();
    EXPECT_EQ(gui.endGameCount, 1);
    EXPECT_FALSE(World().IsMovingRoot());
    // Scrolling lowers the level, so a stopped level keeps exactly this height over ten frames and
    // a resumed one ends below it.
    const float stoppedAt = Level().Position().y;
    game.RunFrames(10);
    EXPECT_EQ(Level().Position().y, stoppedAt);

    ship.revived.Raise();
    EXPECT_TRUE(World().IsMovingRoot());
    EXPECT_EQ(gui.refreshCount, 1);
    game.RunFrames(10);
    EXPECT_LT(Level().Position().y, stoppedAt);
}

TEST_F(GameAppTest, AHitThatDoesNotKillRefreshesTheDisplayOnce) {
    auto& gui = App().GetGameObject().AddComponent<CountingGui>();
    App().gui = gui;

    App().PlayerShip()->damageTaken.Raise();

    EXPECT_EQ(gui.refreshCount, 1);
    EXPECT_EQ(gui.endGameCount, 0);
    EXPECT_TRUE(World().IsMovingRoot());
}

}  // namespace
}  // namespace game::test
