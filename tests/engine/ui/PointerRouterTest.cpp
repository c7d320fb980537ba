/*
 * Feeds presses, moves and releases to a router and checks whether each pointer ends up at the
 * interface or in the game's input actions. A pointer is known by its id from Press to Release.
 * Normally one that lands on the interface is kept from the actions and clicks on release, while
 * the others drive Steer, Switch and Delta, which the fixture records beside a button in the
 * lower-left corner.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/input/InputAction.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiTestScene.h"

#include <vector>

namespace engine {
namespace {

class PointerRouterTest : public test::UiTestScene {
protected:
    PointerRouterTest() {
        // Steer listens to the first touch or the mouse button and Switch to the second touch, so
        // the two reveal which slot the router gave a finger.
        engine.Input().AddAction("Steer", InputActionType::Value, {"<Touchscreen>/touch0/press", "<Mouse>/leftButton"});
        engine.Input().AddAction("Switch", InputActionType::Button, {"<Touchscreen>/touch1/press"});
        engine.Input().AddAction("Delta", InputActionType::PointerDelta, {"<Pointer>/delta"});
        engine.Input().Find("Delta")->Subscribe(
            [this](const InputAction& action) { deltas.push_back(action.ReadVector()); });
        engine.Input().Find("Switch")->Subscribe([this](const InputAction&) { ++switches; });
        GameObject& object = Element("Button", {0, 0}, {200, 100}).GetGameObject();
        object.AddComponent<Image>();
        object.AddComponent<Button>().onClick.AddListener([this] { ++clicks; });
    }

    float Steering() { return engine.Input().Find("Steer")->ReadValue(); }

    // Initialized before the constructor body adds the actions, so the router is built against an
    // input that does not have them yet.
    PointerRouter router{engine, engine.Input()};
    std::vector<Vec2> deltas;
    int switches = 0;
    int clicks = 0;
};

TEST_F(PointerRouterTest, TheFirstTouchOffTheInterfaceSteersByItsMovement) {
    router.Press(7, PointerRouter::Device::Touch, {500, 500});
    EXPECT_EQ(Steering(), 1);
    EXPECT_EQ(engine.Input().PointerPosition(), (Vec2{500, 500}));
    router.Move(7, {530, 480});
    // The repeated position is a movement of zero and must not notify; the one delta is (530, 480)
    // - (500, 500).
    router.Move(7, {530, 480});
    EXPECT_EQ(deltas, (std::vector<Vec2>{{30, -20}}));
    router.Release(7, {530, 480});
    EXPECT_EQ(Steering(), 0);
    // Once lifted, the id no longer steers and its move is dropped.
    router.Move(7, {600, 600});
    EXPECT_EQ(deltas.size(), 1u);
}

TEST_F(PointerRouterTest, FurtherFingersHoldTheSecondTouchUntilTheLastOneLifts) {
    router.Press(1, PointerRouter::Device::Touch, {500, 500});
    router.Press(2, PointerRouter::Device::Touch, {800, 800});
    router.Press(3, PointerRouter::Device::Touch, {900, 900});
    EXPECT_EQ(switches, 1);
    router.Move(2, {850, 850});
    EXPECT_TRUE(deltas.empty());
    router.Release(2, {850, 850});
    // Finger 3 still holds the second touch, so finger 4 adds no new press; only after both lift
    // does finger 5 count as one.
    router.Press(4, PointerRouter::Device::Touch, {900, 900});
    EXPECT_EQ(switches, 1);
    router.Release(3, {900, 900});
    router.Release(4, {900, 900});
    router.Press(5, PointerRouter::Device::Touch, {900, 900});
    EXPECT_EQ(switches, 2);
    EXPECT_EQ(Steering(), 1);
}

TEST_F(PointerRouterTest, APressOnTheInterfaceClicksItAndLeavesTheGameAlone) {
    router.Press(1, PointerRouter::Device::Mouse, {50, 50});
    router.Move(1, {60, 60});
    EXPECT_EQ(Steering(), 0);
    EXPECT_TRUE(deltas.empty());
    router.Release(1, {60, 60});
    EXPECT_EQ(clicks, 1);

    router.Press(2, PointerRouter::Device::Mouse, {50, 50});
    // Pressed on the button but released off it: no click.
    router.Release(2, {500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouterTest, WhileAFingerSteersAnotherOnTheInterfacePressesItInsteadOfSwitching) {
    router.Press(1, PointerRouter::Device::Touch, {500, 500});
    router.Press(2, PointerRouter::Device::Touch, {50, 50});
    EXPECT_EQ(switches, 0);
    // Finger 2 lifts over the button and clicks it, while finger 1 keeps steering.
    router.Release(2, {50, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Steering(), 1);
}

TEST_F(PointerRouterTest, ASecondPressOnTheInterfaceWhileOneIsHeldGoesToTheGame) {
    router.Press(1, PointerRouter::Device::Touch, {50, 50});
    // The interface is already held by finger 1, so finger 2 steers although it is over the
    // button; the single click comes from finger 1.
    router.Press(2, PointerRouter::Device::Touch, {60, 60});
    EXPECT_EQ(Steering(), 1);
    router.Release(2, {60, 60});
    router.Release(1, {50, 50});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
