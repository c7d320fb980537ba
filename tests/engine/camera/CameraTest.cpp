/*
 * Checks how a camera converts pixels to world positions and back, and which camera of a scene
 * counts as the main one. Tests place cameras through the fixture's helper in an engine built anew
 * for each test, so the scene starts empty. The expected numbers follow from one rule: the size is
 * half the visible height in world units, and half the width is that times width over height.
 */
#include "engine/camera/Camera.h"

#include "engine/Engine.h"
#include "engine/camera/CameraTypes.h"
#include "engine/frame/ApplyScreenSize.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/math/MathTestUtil.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

class CameraTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the engine declared below already exists and
    // knows the camera types before a test adds one.
    CameraTest() { RegisterCameraTypes(engine.Types()); }

    Camera& NewCamera(Vec3 position, float size, const char* name = "Camera") {
        GameObject& object = engine.CreateObject(name);
        object.GetTransform().SetPosition(position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetOrthographicSize(size);
        return camera;
    }

    Engine engine;
};

TEST_F(CameraTest, PortraitDefaultsGiveNineBySixteenAndShowTwiceTheSizeTopToBottom) {
    const Camera& camera = NewCamera({0, 10, 0}, 5);
    EXPECT_EQ(camera.ScreenSize(), (Vec2{1080, 1920}));
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5625f);
    EXPECT_TRUE(Near(camera.ScreenToWorld({540, 960}), {0, 10, 0}));
    // Half the width is 5 * 1080 / 1920 = 2.8125, and the height runs from 10 - 5 to 10 + 5. Pixel
    // (0, 0) is the bottom left.
    EXPECT_TRUE(Near(camera.ScreenToWorld({0, 0}), {-2.8125f, 5, 0}));
    EXPECT_TRUE(Near(camera.ScreenToWorld({1080, 1920}), {2.8125f, 15, 0}));
    EXPECT_TRUE(Near(camera.WorldToScreen({0, 10, 0}), {540, 960}));
}

TEST_F(CameraTest, AScreenMovementCoversTwiceTheSizeOverTheScreenHeight) {
    const Camera& camera = NewCamera({3, -2, 0}, 5);
    // Subtracting two converted points cancels the camera's position, leaving 100 pixels * 10
    // units / 1920 pixels, about 0.52 units.
    const Vec3 delta = camera.ScreenToWorld({100, 0}) - camera.ScreenToWorld({0, 0});
    EXPECT_NEAR(delta.x, 100 * 10.0f / 1920, 1e-5f);
    EXPECT_NEAR(delta.y, 0, 1e-6f);
}

TEST_F(CameraTest, ANegativeSizeTurnsTheViewUpsideDownAndBothWaysAgree) {
    const Camera& camera = NewCamera({1, 2, 0}, -5);
    EXPECT_TRUE(Near(camera.ScreenToWorld({540, 960}), {1, 2, 0}));
    // The bottom-left pixel now shows the top-right of the visible area.
    EXPECT_TRUE(Near(camera.ScreenToWorld({0, 0}), {1 + 2.8125f, 2 + 5, 0}));
    // One world unit spans 192 pixels here, so a rounding error in world space is that many times
    // larger in pixels.
    EXPECT_TRUE(Near(camera.WorldToScreen({1 + 2.8125f, 2 + 5, 0}), {0, 0}, 1e-3f));
    const Vec3 delta = camera.ScreenToWorld({100, 0}) - camera.ScreenToWorld({0, 0});
    EXPECT_LT(delta.x, 0);
}

TEST_F(CameraTest, ConversionsRoundTripForEveryKindOfView) {
    struct Case {
        const char* name;
        Vec3 position;
        float size;
        float degrees;
        Vec2 screen;
    };
    const Case cases[] = {
        {"portrait", {0, 0, 0}, 5, 0, {1080, 1920}},
        {"moved and flipped", {-4, 30, -10}, -5, 0, {1080, 1920}},
        {"landscape", {2, 2, 0}, 3, 0, {2400, 1080}},
        {"turned", {1, -1, 0}, 4, 30, {720, 1280}},
    };
    for (const Case& c : cases) {
        Camera& camera = NewCamera(c.position, c.size, c.name);
        camera.GetTransform().SetRotation(RotationZ(c.degrees));
        camera.SetScreenSize(c.screen);
        for (const Vec2 pixel : {Vec2{0, 0}, Vec2{c.screen.x, 0}, Vec2{13, 1001}, c.screen * 0.5f}) {
            EXPECT_TRUE(Near(camera.WorldToScreen(camera.ScreenToWorld(pixel)), pixel, 1e-2f))
                << c.name << " at " << pixel;
        }
        // A converted point takes the camera's own depth, as the case at z = -10 shows, not 0.
        EXPECT_FLOAT_EQ(camera.ScreenToWorld({0, 0}).z, c.position.z) << c.name;
    }
}

TEST_F(CameraTest, AScreenWithoutAreaIsRefusedWithAnErrorAndTheOldSizeKept) {
    Camera& camera = NewCamera({}, 5, "Eye");
    LogCapture capture(engine.GetLog());
    camera.SetScreenSize({1080, 0});
    EXPECT_EQ(camera.ScreenSize(), (Vec2{1080, 1920}));
    EXPECT_TRUE(capture.Contains("Camera 'Eye' refuses the screen size (1080, 0): both sides must be positive."));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCameraInHierarchyOrder) {
    EXPECT_EQ(Camera::Main(engine.GetScene()), nullptr);
    // In hierarchy order the cameras are Off, Hidden, Child and Later. With the first disabled and
    // the second's object inactive, Child is the first that counts.
    Camera& off = NewCamera({}, 5, "Off");
    off.SetEnabled(false);
    GameObject& rig = engine.CreateObject("Rig");
    GameObject& hidden = engine.CreateObject("Hidden", &rig.GetTransform());
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    GameObject& child = engine.CreateObject("Child", &rig.GetTransform());
    Camera& expected = child.AddComponent<Camera>();
    NewCamera({}, 5, "Later");
    EXPECT_EQ(Camera::Main(engine.GetScene()), &expected);
    // The order is the hierarchy's, not the order in which the cameras were switched on.
    off.SetEnabled(true);
    EXPECT_EQ(Camera::Main(engine.GetScene()), &off);
    off.GetGameObject().SetActive(false);
    // Hidden stands before Child under Rig, so it becomes the main camera although Child stayed
    // active throughout.
    hidden.SetActive(true);
    EXPECT_EQ(Camera::Main(engine.GetScene()), hidden.GetComponent<Camera>());
}

TEST_F(CameraTest, ApplyScreenSizeReachesInactiveCamerasToo) {
    Camera& camera = NewCamera({}, 5);
    camera.GetGameObject().SetActive(false);
    ApplyScreenSize(engine.GetScene(), {720, 1280});
    EXPECT_EQ(camera.ScreenSize(), (Vec2{720, 1280}));
}

}  // namespace
}  // namespace engine
