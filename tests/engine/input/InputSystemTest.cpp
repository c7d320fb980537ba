/*
 * Drives an input system with control events named by path and checks what its actions report.
 * Definitions come in through LoadActions, which takes JSON and returns its problems as a list of
 * strings, or through AddAction, which throws on a bad one. PressControl, ReleaseControl and
 * MovePointer then feed in events, and the results are read through Find, the read methods and
 * subscribed callbacks. Each test builds its own InputSystem, so nothing carries over from one to
 * the next.
 */
#include "engine/input/InputSystem.h"

#include "engine/input/InputBinding.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

TEST(InputSystemTest, LoadedActionsHaveTheirKindsAndRespondToTheirBindings) {
    InputSystem input;
    const json document = json::parse(R"([
    {"name": "switchColor", "type": "button", "bindings": ["<Touchscreen>/touch1/press", "<Mouse>/rightButton"]},
    {"name": "startMoveTo", "type": "value", "bindings": ["<Touchscreen>/press", "<Mouse>/leftButton"]},
    {"name": "moveTo", "type": "pointerDelta", "bindings": ["<Pointer>/delta"]}
  ])");

    // An empty list means success. Comparing with an empty vector, rather than asking whether the
    // list is empty, makes a failure print the messages.
    ASSERT_EQ(input.LoadActions(document), std::vector<std::string>{});

    InputAction* switchColor = input.Find("switchColor");
    InputAction* startMoveTo = input.Find("startMoveTo");
    InputAction* moveTo = input.Find("moveTo");
    // The three pointers are dereferenced below, so a missing action has to end the test here.
    ASSERT_TRUE(switchColor && startMoveTo && moveTo);
    EXPECT_EQ(switchColor->Type(), InputActionType::Button);
    EXPECT_EQ(startMoveTo->Type(), InputActionType::Value);
    EXPECT_EQ(moveTo->Type(), InputActionType::PointerDelta);
    EXPECT_EQ(std::vector<std::string>(switchColor->Bindings().begin(), switchColor->Bindings().end()),
              (std::vector<std::string>{"<Touchscreen>/touch1/press", "<Mouse>/rightButton"}));

    // This is the second binding of startMoveTo, so the press shows that an action listens to more
    // than its first path.
    input.PressControl("<Mouse>/leftButton");
    // The two arguments differ on purpose: ReadVector must give back the first, {2, 0}, and not
    // the {10, 10} passed beside it.
    input.MovePointer({2, 0}, {10, 10});
    EXPECT_EQ(startMoveTo->ReadValue(), 1.0f);
    EXPECT_EQ(moveTo->ReadVector(), (Vec2{2, 0}));
}

// One malformed document with the full list of messages it must produce. The list is compared as a
// whole, so wording, number and order all count.
struct BadActions {
    const char* what;
    const char* document;
    std::vector<std::string> errors;
};

class InputSystemBadJsonTest : public ::testing::TestWithParam<BadActions> {};

TEST_P(InputSystemBadJsonTest, ReportsEveryProblemAndLoadsNothing) {
    InputSystem input;
    // Registered before loading so that a document can also clash with an action the system
    // already holds, as the "names used twice" case does.
    input.AddAction("existing", InputActionType::Button, {"<Keyboard>/space"});

    EXPECT_EQ(input.LoadActions(json::parse(GetParam().document)), GetParam().errors);
    // Several documents hold a valid "fine" entry next to a broken one. Finding it here would mean
    // that the good part of a rejected document had been loaded.
    EXPECT_EQ(input.Find("fine"), nullptr);
}

// The quoted text after "at" is a JSON Pointer: "" is the whole document and "/1/name" the name of
// its second element. One entry can yield several messages, as the element with an empty name and
// the type "press" does.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputSystemBadJsonTest,
    ::testing::Values(
        BadActions{"not an array", R"({"name": "fine"})", {R"(at "": expected an array of input actions, got object)"}},
        BadActions{"element not an object",
                   R"([{"name": "fine", "type": "button", "bindings": []}, 7])",
                   {R"(at "/1": expected an object with "name", "type" and "bindings", got number)"}},
        BadActions{"missing and empty fields",
                   R"([{"name": "fine", "type": "button", "bindings": []}, {"name": "", "type": "press"}])",
                   {R"(at "/1/name": expected the action's name as a non-empty string, got "")",
                    R"(at "/1/type": expected one of "button", "value", "pointerDelta", got "press")"}},
        BadActions{"missing bindings",
                   R"([{"name": "fine", "type": "value"}])",
                   {R"(at "/0/bindings": expected an array of control paths, got nothing)"}},
        BadActions{"unknown key",
                   R"([{"name": "fine", "type": "button", "bindings": [], "binding": []}])",
                   {R"(at "/0/binding": unknown key; expected "name", "type" or "bindings")"}},
        BadActions{
            "bindings of the wrong kind",
            R"([{"name": "fine", "type": "button", "bindings": ["<Keyboard>/space", 3, "<Pointer>/delta"]},
                       {"name": "drag", "type": "pointerDelta", "bindings": ["<Mouse>/leftButton"]},
                       {"name": "held", "type": "value", "bindings": ["<Joystick>/trigger", "<Mouse>/"]}])",
            {R"(at "/0/bindings/1": expected a control path as a string, got number)",
             R"(at "/0/bindings/2": expected a control path "<Mouse|Touchscreen|Keyboard|Gamepad|Window>/control" for a button action, got "<Pointer>/delta")",
             R"(at "/1/bindings/0": expected "<Pointer>/delta" for a pointerDelta action, got "<Mouse>/leftButton")",
             R"(at "/2/bindings/0": expected a control path "<Mouse|Touchscreen|Keyboard|Gamepad|Window>/control" for a value action, got "<Joystick>/trigger")",
             R"(at "/2/bindings/1": expected a control path "<Mouse|Touchscreen|Keyboard|Gamepad|Window>/control" for a value action, got "<Mouse>/")"}},
        BadActions{"names used twice",
                   R"([{"name": "fine", "type": "button", "bindings": []},
                       {"name": "fine", "type": "value", "bindings": []},
                       {"name": "existing", "type": "value", "bindings": []}])",
                   {R"(at "/1/name": expected a name not used before, got "fine" a second time)",
                    R"(at "/2/name": expected a name not used before, got "existing", which already exists)"}},
        BadActions{"key needing escape in the pointer",
                   R"([{"name": "fine", "type": "button", "bindings": [], "a/b": 1}])",
                   {R"(at "/0/a~1b": unknown key; expected "name", "type" or "bindings")"}}),
    [](const ::testing::TestParamInfo<BadActions>& info) {
        // GoogleTest does not allow spaces in parameter names, so "not an array" becomes
        // "not_an_array". The names must also be unique, so two descriptions may not differ in
        // punctuation alone.
        std::string name = info.param.what;
        for (char& c : name) {
            // Without the cast, a negative char would be outside the range that isalnum accepts.
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST(InputSystemTest, AddActionRejectsCodingErrors) {
    InputSystem input;
    input.AddAction("fire", InputActionType::Button, {"<Keyboard>/space"});

    // The name alone is enough to clash; the empty binding list makes no difference.
    EXPECT_THROW(input.AddAction("fire", InputActionType::Button, {}), std::invalid_argument);
    EXPECT_THROW(input.AddAction("drag", InputActionType::PointerDelta, {"<Mouse>/leftButton"}), std::invalid_argument);
    // The throw must leave nothing behind, so the rejected action cannot be found afterwards.
    EXPECT_EQ(input.Find("drag"), nullptr);
}

TEST(InputSystemTest, ActionsKeepTheirAddressAsMoreAreAdded) {
    InputSystem input;
    // The reference is kept while 199 more actions are added. Storage that moved its elements as
    // it grew would leave it dangling.
    InputAction& first = input.AddAction("action0", InputActionType::Button, {"<Keyboard>/a"});
    for (int index = 1; index < 200; ++index) {
        input.AddAction("action" + std::to_string(index), InputActionType::Button, {"<Keyboard>/a"});
    }
    EXPECT_EQ(input.Find("action0"), &first);
}

TEST(InputSystemTest, ActionAddedByAHandlerWaitsForTheNextEvent) {
    InputSystem input;
    InputAction& fire = input.AddAction("fire", InputActionType::Button, {"<Keyboard>/space"});
    int lateCalls = 0;
    fire.Subscribe([&](const InputAction&) {
        // The handler runs again on the second press. Without this check it would add "late"
        // twice, and the repeated name would throw.
        if (input.Find("late") != nullptr) return;
        input.AddAction("late", InputActionType::Button, {"<Keyboard>/space"}).Subscribe([&](const InputAction&) {
            ++lateCalls;
        });
    });

    input.PressControl("<Keyboard>/space");
    // By now the handler has added "late" with the same key, yet the press being delivered must
    // not reach it.
    EXPECT_EQ(lateCalls, 0);
    input.ReleaseControl("<Keyboard>/space");
    input.PressControl("<Keyboard>/space");
    EXPECT_EQ(lateCalls, 1);
}

// Actions a handler adds while the pointer moves wait for its next movement, however many.
TEST(InputSystemTest, PointerActionsAddedByAHandlerWaitForTheNextMovement) {
    InputSystem input;
    const std::string delta(kPointerDeltaPath);
    InputAction& drag = input.AddAction("drag", InputActionType::PointerDelta, {delta});
    int lateCalls = 0;
    drag.Subscribe([&](const InputAction&) {
        if (input.Find("late0") != nullptr) return;
        // Adding many actions from inside one callback puts pressure on whatever the system is
        // iterating over at that moment.
        for (int index = 0; index < 20; ++index) {
            input.AddAction("late" + std::to_string(index), InputActionType::PointerDelta, {delta})
                .Subscribe([&](const InputAction&) { ++lateCalls; });
        }
    });

    input.MovePointer({1, 0}, {1, 0});
    EXPECT_EQ(lateCalls, 0);
    input.MovePointer({1, 0}, {2, 0});
    // Twenty calls mean one for each added action; the handler itself returned early this time
    // because "late0" exists.
    EXPECT_EQ(lateCalls, 20);
}

// A value action added while its touch is down reads the touch as held, and its
// release and the next press are counted like any other.
TEST(InputSystemTest, ControlHeldBeforeTheActionWasAddedCountsAsHeld) {
    InputSystem input;
    // No action is bound to this control yet, so the system has to remember by itself that it is
    // down.
    input.PressControl("<Touchscreen>/touch0/press");
    InputAction& held = input.AddAction("held", InputActionType::Value, {"<Touchscreen>/touch0/press"});
    int performed = 0;
    held.Subscribe([&](const InputAction&) { ++performed; });
    EXPECT_EQ(held.ReadValue(), 1);

    input.ReleaseControl("<Touchscreen>/touch0/press");
    EXPECT_EQ(held.ReadValue(), 0);
    input.PressControl("<Touchscreen>/touch0/press");
    EXPECT_EQ(held.ReadValue(), 1);
    // The release and the second press make two. The press made before the action existed is not
    // counted.
    EXPECT_EQ(performed, 2);
}

}  // namespace
}  // namespace engine
