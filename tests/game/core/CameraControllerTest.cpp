/*
 * Checks which world points the camera controller counts as in view: at the edges, with the view
 * flipped and after the camera has moved. The plain and the flipped view are held to the same
 * table of points, so a sign error from the negative size would show.
 */
#include "engine/camera/Camera.h"
#include "game/core/CameraController.h"
#include "tests/game/core/RunFixture.h"

namespace game::test {
namespace {

// The fixture's camera stands at (0, 0) with size 5 and the default 1080x1920
// screen, so its aspect is 0.5625 and it sees x in [-2.8125, 2.8125], y in [-5, 5].
class CameraControllerTest : public RunFixture {
protected:
    CameraController& Controller() { return *App().cameraController; }

    void ExpectViewEdges() {
        struct Case {
            engine::Vec2 point;
            bool inView;
        };
        // The two corners touch two limits at once, while each outside point passes just one, so
        // all four edges are tested separately.
        const Case cases[] = {
            {{2.8125f, 5}, true}, {{-2.8125f, -5}, true}, {{0, 0}, true},       {{2.82f, 0}, false},
            {{0, 5.01f}, false},  {{-2.82f, 0}, false},   {{0, -5.01f}, false},
        };
        for (const Case& c : cases) {
            EXPECT_EQ(Controller().IsInView(c.point), c.inView) << "(" << c.point.x << ", " << c.point.y << ")";
        }
    }
};

TEST_F(CameraControllerTest, ViewEdgesAreInclusive) {
    ASSERT_FLOAT_EQ(Controller().Camera()->Aspect(), 0.5625f);
    ExpectViewEdges();
}

TEST_F(CameraControllerTest, AFlippedViewHasANegativeSizeAndSeesTheSameArea) {
    EXPECT_TRUE(Controller().FlippingCameraView());

    // The setter takes true for the normal view, so false is what turns the size negative.
    Controller().SetFlippingCameraView(false);

    EXPECT_FLOAT_EQ(Controller().Camera()->OrthographicSize(), -5);
    EXPECT_FALSE(Controller().FlippingCameraView());
    ExpectViewEdges();

    Controller().SetFlippingCameraView(true);
    EXPECT_FLOAT_EQ(Controller().Camera()->OrthographicSize(), 5);
}

TEST_F(CameraControllerTest, TheViewFollowsTheCamera) {
    Controller().GetTransform().SetPosition({10, 20, -10});

    // The new top right corner: 10 + 2.8125 and 20 + 5.
    EXPECT_TRUE(Controller().IsInView({12.8125f, 25}));
    EXPECT_FALSE(Controller().IsInView({0, 0}));
}

}  // namespace
}  // namespace game::test
