/*
 * Checks how input actions turn control presses, releases and pointer movements into a readable
 * value and calls to subscribed handlers. The tests add actions to the fixture's InputSystem,
 * subscribe handlers, feed events to the system, and then check the calls, the values read, or
 * both. Handlers are subscribed before the events they should count. Recorded values pile up in
 * order during a test, so comparing a whole list also checks how many calls were made.
 */
#include "engine/input/InputAction.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"

namespace engine {
namespace {

// Records, for every time the action is performed, the value it read at that moment.
class InputActionTest : public ::testing::Test {
protected:
    // The handler captures the fixture and appends to both lists on each call, whatever the
    // action's type, so a test compares the list that suits its action. Several actions may share
    // the lists.
    void Record(InputAction& action) {
        action.Subscribe([this](const InputAction& performed) {
            values.push_back(performed.ReadValue());
            vectors.push_back(performed.ReadVector());
        });
    }

    InputSystem input;
    std::vector<float> values;
    std::vector<Vec2> vectors;
};

TEST_F(InputActionTest, ButtonPerformsOnEveryPressOfABoundControl) {
    InputAction& fire = input.AddAction("fire", InputActionType::Button, {"<Keyboard>/space", "<Gamepad>/buttonSouth"});
    Record(fire);

    input.PressControl("<Keyboard>/space");
    input.PressControl("<Keyboard>/space");  // key repeat: still the same press
    // Enter is not bound to the action, so this press must leave no entry.
    input.PressControl("<Keyboard>/enter");
    input.PressControl("<Gamepad>/buttonSouth");
    EXPECT_EQ(fire.ReadValue(), 1.0f);
    input.ReleaseControl("<Keyboard>/space");
    input.ReleaseControl("<Gamepad>/buttonSouth");

    // Two entries come from the first space press and the gamepad press. The releases add none,
    // because a button action performs on press only.
    EXPECT_EQ(values, (std::vector<float>{1.0f, 1.0f}));
    EXPECT_EQ(fire.ReadValue(), 0.0f);
}

TEST_F(InputActionTest, ValueIsOneWhileAnyBoundControlIsHeldAndPerformsOnChange) {
    InputAction& held = input.AddAction("held", InputActionType::Value, {"<Touchscreen>/press", "<Mouse>/leftButton"});
    Record(held);

    input.PressControl("<Touchscreen>/press");
    input.PressControl("<Mouse>/leftButton");
    // The mouse button is still down, so the value stays 1 and no call is made. Only the first
    // press and the last release change it, which gives the two entries below.
    input.ReleaseControl("<Touchscreen>/press");
    EXPECT_EQ(held.ReadValue(), 1.0f);
    input.ReleaseControl("<Mouse>/leftButton");
    input.ReleaseControl("<Mouse>/leftButton");  // released twice: the second is not a change

    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(InputActionTest, PointerDeltaCarriesEachMovement) {
    InputAction& drag = input.AddAction("drag", InputActionType::PointerDelta, {"<Pointer>/delta"});
    Record(drag);

    input.MovePointer({3, -4}, {103, 196});
    // A zero delta does not perform the action and leaves no entry, so the recorded list goes
    // straight from the first movement to the third.
    input.MovePointer({0, 0}, {103, 196});
    input.MovePointer({-1, 2}, {102, 198});

    EXPECT_EQ(vectors, (std::vector<Vec2>{{3, -4}, {-1, 2}}));
    EXPECT_EQ(drag.ReadVector(), (Vec2{-1, 2}));
    EXPECT_EQ(drag.ReadValue(), 0.0f);
    EXPECT_EQ(input.PointerPosition(), (Vec2{102, 198}));
}

TEST_F(InputActionTest, TwoFingersDriveTheirOwnActions) {
    InputAction& move = input.AddAction("move", InputActionType::Value, {"<Touchscreen>/press"});
    InputAction& flip = input.AddAction("flip", InputActionType::Button, {"<Touchscreen>/touch1/press"});
    int flips = 0;
    flip.Subscribe([&flips](const InputAction&) { ++flips; });

    input.PressControl("<Touchscreen>/press");
    input.PressControl("<Touchscreen>/touch1/press");

    EXPECT_EQ(move.ReadValue(), 1.0f);
    EXPECT_EQ(flips, 1);
}

TEST_F(InputActionTest, DisabledActionsDoNotFireAndReadZero) {
    InputAction& held = input.AddAction("held", InputActionType::Value, {"<Touchscreen>/press"});
    InputAction& drag = input.AddAction("drag", InputActionType::PointerDelta, {"<Pointer>/delta"});
    Record(held);
    Record(drag);
    // Gives drag a non-zero delta before it is disabled, so the later zero reads show that it was
    // dropped. The lists are then cleared to leave only calls made from here on.
    input.MovePointer({5, 5}, {5, 5});
    values.clear();
    vectors.clear();

    held.Disable();
    drag.Disable();
    input.PressControl("<Touchscreen>/press");
    input.MovePointer({1, 1}, {6, 6});

    EXPECT_TRUE(values.empty());
    EXPECT_EQ(held.ReadValue(), 0.0f);
    EXPECT_EQ(drag.ReadVector(), Vec2::Zero());

    held.Enable();
    drag.Enable();
    EXPECT_EQ(held.ReadValue(), 1.0f) << "a touch held across the pause still counts";
    EXPECT_EQ(drag.ReadVector(), Vec2::Zero()) << "a movement from before the pause is not current";
    input.ReleaseControl("<Touchscreen>/press");
    // The single entry is the release. Enabling the action with the touch already down changed
    // what it reads but did not call the handler.
    EXPECT_EQ(values, (std::vector<float>{0.0f}));
}

TEST_F(InputActionTest, HandlersMayChangeSubscriptionsWhilePerformed) {
    InputAction& fire = input.AddAction("fire", InputActionType::Button, {"<Keyboard>/space"});
    std::vector<std::string> calls;
    int later = 0;
    int once = 0;
    // The handler captures the ids by reference because both are assigned only after it has been
    // created; they are set by the time the first press runs it.
    once = fire.Subscribe([&](const InputAction&) {
        calls.push_back("once");
        fire.Unsubscribe(once);
        fire.Unsubscribe(later);
        fire.Subscribe([&](const InputAction&) { calls.push_back("added"); });
    });
    later = fire.Subscribe([&](const InputAction&) { calls.push_back("later"); });

    input.PressControl("<Keyboard>/space");
    input.ReleaseControl("<Keyboard>/space");
    input.PressControl("<Keyboard>/space");

    // The first press runs only "once": it removes "later" before its turn, and the handler it
    // adds waits. The second press finds just the added handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "added"}));
}

TEST_F(InputActionTest, UnsubscribedHandlerIsNotCalled) {
    InputAction& fire = input.AddAction("fire", InputActionType::Button, {"<Keyboard>/space"});
    int calls = 0;
    const int id = fire.Subscribe([&calls](const InputAction&) { ++calls; });
    fire.Unsubscribe(id);

    input.PressControl("<Keyboard>/space");

    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
