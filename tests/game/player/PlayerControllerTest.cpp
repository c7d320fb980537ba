/*
 * Sends simulated touch, mouse and keyboard input through the engine's input system and checks how
 * the ship's controller turns it into movement and colour changes. A drag counts while a touch is
 * held, and a switch happens on a press. The later tests cover when input must have no effect,
 * during a pause or after death, and how wrongly configured action names are reported.
 */
#include "game/player/PlayerController.h"

#include "engine/input/InputAction.h"
#include "tests/game/player/PlayerWorldTest.h"

namespace game::test {
namespace {

constexpr float kTolerance = 1e-4f;

// The camera's screen is 1080 x 1920 pixels and shows 10 world units of height,
// so 100 pixels are 0.5208 world units, which the controller scales by 1.5.
constexpr float kWorldPer100Pixels = 100.0f * 10.0f / 1920.0f;

class PlayerControllerTest : public PlayerWorldTest {
public:
    // Every test begins after the ship's first frame, so a health set in a test is not changed by
    // the start any more.
    PlayerControllerTest() { Frames(1); }

    void HoldTouch() { engine.Input().PressControl("<Touchscreen>/touch0/press"); }
    void ReleaseTouch() { engine.Input().ReleaseControl("<Touchscreen>/touch0/press"); }
    void Drag(engine::Vec2 pixels) { engine.Input().MovePointer(pixels, {540, 960}); }
    // The key is released again so that the next call is a new press.
    void PressSwitch() {
        engine.Input().PressControl("<Keyboard>/space");
        engine.Input().ReleaseControl("<Keyboard>/space");
    }
    engine::Vec3 ShipPosition() { return Ship().GetTransform().Position(); }
};

TEST_F(PlayerControllerTest, ADragMovesTheShipByTheFingersWorldMovementScaled) {
    HoldTouch();
    Drag({100, 0});
    EXPECT_NEAR(ShipPosition().x, kWorldPer100Pixels * 1.5f, kTolerance);
    EXPECT_NEAR(ShipPosition().y, 7, kTolerance);
    Drag({0, -100});
    EXPECT_NEAR(ShipPosition().y, 7 - kWorldPer100Pixels * 1.5f, kTolerance);
}

TEST_F(PlayerControllerTest, ALongDragEndsAtTheEdgeOfTheView) {
    HoldTouch();
    // Ten drags ask for about 7.8 units, far more than the 2.8125 from the centre to the edge of
    // the view.
    for (int i = 0; i < 10; ++i) Drag({100, 0});
    EXPECT_NEAR(ShipPosition().x, 5 * 1080.0f / 1920.0f, kTolerance);
}

TEST_F(PlayerControllerTest, APointerMovingWithoutATouchHeldDoesNotMoveTheShip) {
    Drag({100, 0});
    // Covers both cases: the first drag comes before any touch, the second after a touch has
    // ended.
    HoldTouch();
    ReleaseTouch();
    Drag({100, 0});
    EXPECT_EQ(ShipPosition(), (engine::Vec3{0, 7, 0}));
}

TEST_F(PlayerControllerTest, EachSwitchBindingTogglesTheColour) {
    PressSwitch();
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
    engine.Input().PressControl("<Mouse>/rightButton");
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    engine.Input().PressControl("<Touchscreen>/touch1/press");
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
}

TEST_F(PlayerControllerTest, InputIsIgnoredWhileTheWorldIsPaused) {
    World().SetPaused(true);
    HoldTouch();
    Drag({100, 0});
    PressSwitch();
    EXPECT_EQ(ShipPosition(), (engine::Vec3{0, 7, 0}));
    EXPECT_EQ(Ship().HitType(), EHitType::White);
    World().SetPaused(false);
    // The touch pressed during the pause is still held, so this drag works without pressing again.
    Drag({100, 0});
    PressSwitch();
    EXPECT_GT(ShipPosition().x, 0);
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
}

TEST_F(PlayerControllerTest, ADeadShipHearsNothingUntilItIsRevived) {
    Ship().Health = 1;
    Ship().TakeDamage(1);
    // Death disables the action itself, so the input system no longer passes the key press on.
    EXPECT_FALSE(engine.Input().Find("ChangeWeapon")->Enabled());
    HoldTouch();
    Drag({100, 0});
    PressSwitch();
    EXPECT_EQ(ShipPosition(), (engine::Vec3{0, 7, 0}));
    EXPECT_EQ(Ship().HitType(), EHitType::White);

    Ship().Revive(2);
    Drag({100, 0});
    PressSwitch();
    EXPECT_GT(ShipPosition().x, 0) << "the touch held while dead still counts";
    EXPECT_EQ(Ship().HitType(), EHitType::Black);
}

// The actions belong to the whole game: someone else enabling them does not reach a dead ship.
TEST_F(PlayerControllerTest, ADeadShipIgnoresActionsThatOthersEnabled) {
    Ship().Health = 1;
    Ship().TakeDamage(1);
    // With the action enabled again the press does get through, so the controller itself must not
    // react while its ship is dead.
    engine.Input().Find("ChangeWeapon")->Enable();
    PressSwitch();
    EXPECT_EQ(Ship().HitType(), EHitType::White);
}

TEST_F(PlayerControllerTest, AMissingActionIsReportedAndTheOthersStillWork) {
    engine::GameObject& object = engine.CreateObject("Misnamed");
    // The object is inactive while the component is added, so the action name is already in place
    // when the controller becomes active and looks it up.
    object.SetActive(false);
    object.AddComponent<PlayerController>().moveDeltaAction = "Nowhere";
    object.SetActive(true);
    EXPECT_TRUE(capture->Contains("there is no input action 'Nowhere'"));
    Frames(1);
    HoldTouch();
    Drag({100, 0});
    PressSwitch();
    EXPECT_EQ(Ship().HitType(), EHitType::Black) << "the ship's own controller still switches";
}

// A second controller on the ship that would switch the colour on every pointer movement.
TEST_F(PlayerControllerTest, AnActionOfTheWrongKindIsReportedAndLeftUnused) {
    engine::GameObject& ship = Ship().GetGameObject();
    // Deactivated for the same reason: the wrong name must be set before the new controller
    // starts. Reactivating the ship also brings back its own controller, which still moves it
    // below.
    ship.SetActive(false);
    ship.AddComponent<PlayerController>().changeWeaponAction = "MoveDelta";
    ship.SetActive(true);
    EXPECT_TRUE(capture->Contains("the input action 'MoveDelta' is of type 'pointerDelta', expected 'button'"));
    Frames(1);
    HoldTouch();
    Drag({100, 0});
    EXPECT_GT(ShipPosition().x, 0);
    EXPECT_EQ(Ship().HitType(), EHitType::White) << "moving the pointer switches nothing";
}

}  // namespace
}  // namespace game::test
