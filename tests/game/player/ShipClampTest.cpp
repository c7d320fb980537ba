/*
 * Opens the shipped game scene once for each of the two ship indices and drags the ship far past
 * every edge, then compares the edges of its body with the camera's view. The upper limit is not
 * the top of the view but the lower edge of the display that covers part of it.
 */
#include "engine/camera/Camera.h"
#include "game/core/RunLookup.h"
#include "game/app/GameInstance.h"
#include "game/core/CameraController.h"
#include "game/core/GameApp.h"
#include "game/core/GameSettings.h"
#include "game/player/PlayerAirplane.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

struct Push {
    const char* edge;
    engine::Vec2 delta;
};

// A drag toward any edge stops with the whole ship in view, and at the top below the display,
// for both shipped ships and their different sizes.
class ShipClampTest : public ::testing::TestWithParam<int> {};

TEST_P(ShipClampTest, AShipDraggedTowardAnEdgeStopsWhollyInViewAndBelowTheDisplay) {
    GameTestEngine game;
    game.LoadShippedContent();
    game.OpenScene(game.engine.Settings().firstScene);
    // The index has to be set before the game scene is opened, since the ship is already there
    // when the test asks for it.
    GameInstance::Instance(game.engine)->SetShipIndexToUse(GetParam());
    game.OpenScene("GameScene");
    game.RunFrames(2);
    PlayerAirplane& ship = *RunShip();
    const engine::Camera& camera = *RunCamera();
    const float halfHeight = camera.OrthographicSize();
    const float halfWidth = halfHeight * camera.Aspect();
    const engine::Vec3 centre = camera.GetTransform().Position();
    // The cover is a share of the full view height: with a centre at 10, a half height of 5 and a
    // cover of 0.1, the display ends at 15 - 1 = 14.
    const float displayBottom = centre.y + halfHeight - 2 * halfHeight * RunSettings()->displayCoverTop;
    ASSERT_LT(displayBottom, centre.y + halfHeight);

    // The ship is not put back between pushes, so each one starts where the last ended.
    for (const Push& push : {Push{"left", {-50, 0}}, Push{"right", {50, 0}}, Push{"top", {0, 50}},
                             Push{"bottom", {0, -50}}, Push{"top right", {50, 50}}}) {
        ship.MoveDelta(push.delta);
        const engine::Vec3 at = ship.GetTransform().Position();
        constexpr float kSlack = 1e-4f;
        EXPECT_GE(at.x + ship.bodyMin.x, centre.x - halfWidth - kSlack) << push.edge;
        EXPECT_LE(at.x + ship.bodyMax.x, centre.x + halfWidth + kSlack) << push.edge;
        EXPECT_GE(at.y + ship.bodyMin.y, centre.y - halfHeight - kSlack) << push.edge;
        EXPECT_LE(at.y + ship.bodyMax.y, displayBottom + kSlack) << push.edge;
        // Staying inside is not enough: a ship that never moved would pass the bounds above.
        if (push.delta.x > 0) {
            EXPECT_NEAR(at.x + ship.bodyMax.x, centre.x + halfWidth, 1e-3f) << "reaches the edge";
        }
        if (push.delta.y > 0) {
            EXPECT_NEAR(at.y + ship.bodyMax.y, displayBottom, 1e-3f) << "reaches the display";
        }
    }
    // With an empty extent the checks above would only test the ship's centre.
    EXPECT_LT(ship.bodyMin.x, 0) << "the ship's extent is set in its template";
}

INSTANTIATE_TEST_SUITE_P(BothShips, ShipClampTest, ::testing::Values(0, 1));

}  // namespace
}  // namespace game::test
