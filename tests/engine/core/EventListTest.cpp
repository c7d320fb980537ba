/*
 * Tests lists of calls that a component holds in a field and raises, each call giving a target
 * object, a component on it, an operation and, where needed, an argument. Receiver logs and counts
 * the calls that reach it, while Trigger only holds the list. Some tests load a template from
 * content, another sets the calls in code, and a table of malformed lists checks which error
 * loading reports and at which place. Raising makes the calls first and then runs the listeners
 * added in code.
 */
#include "engine/ContentLoader.h"
#include "engine/core/EventList.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Offers an operation without an argument and one each for an integer, a float, a bool and a
// string. All of them end in Note, so the log shows order and values and the counter shows how
// many calls arrived.
class Receiver : public Behaviour {
public:
    int calls = 0;

    void Ping() { Note("Ping"); }
    void Add(int amount) { Note("Add " + std::to_string(amount)); }
    // The cast drops the fraction, so 2 and 2.5 both log as "Scale 2"; a test cannot tell them
    // apart here.
    void Scale(float factor) { Note("Scale " + std::to_string(static_cast<int>(factor))); }
    void Toggle(bool on) { Note(on ? "Toggle on" : "Toggle off"); }
    void Say(std::string text) { Note("Say " + text); }

    static void Reflect(TypeBuilder<Receiver>& type) {
        type.Name("Receiver")
            .Base<Behaviour>()
            .Operation("Ping", &Receiver::Ping)
            .Operation("Add", &Receiver::Add)
            .Operation("Scale", &Receiver::Scale)
            .Operation("Toggle", &Receiver::Toggle)
            .Operation("Say", &Receiver::Say);
    }

private:
    void Note(const std::string& what) {
        ++calls;
        GetEngine().GetLog().Info(what);
    }
};

class Trigger : public Behaviour {
public:
    EventList onFire;
    // Reflecting the field under this name is what lets content fill the list through an "onFire"
    // member.
    static void Reflect(TypeBuilder<Trigger>& type) {
        type.Name("Trigger").Base<Behaviour>().Field("onFire", &Trigger::onFire);
    }
};

class EventListTest : public ContentTest {
public:
    EventListTest() {
        engine.Types().Register<Receiver>();
        engine.Types().Register<Trigger>();
    }

    // Works on a template and on its copies alike, which lets a test compare their counters. The
    // child "Receiver" and its component must both exist, as the lookups are followed without a
    // check.
    static Receiver& ReceiverOf(const GameObject& board) {
        return *board.GetTransform().Find("Receiver")->GetGameObject().GetComponent<Receiver>();
    }
};

// The fixture's template "Board" calls five operations of its child's receiver.
class LoadedEventListTest : public EventListTest {
public:
    GameObject& LoadBoard() {
        // An EXPECT, because googletest's ASSERT macros return without a value and do not compile
        // in a function that returns one.
        EXPECT_TRUE(LoadContent(engine, Fixture("events")).empty());
        return *engine.Resources().FindTemplate("Board");
    }

    // Loaded after the base constructor has run, so both component types are registered before
    // content that names them is read.
    GameObject& board = LoadBoard();
};

TEST_F(LoadedEventListTest, RaiseRunsTheCallsInOrderThenTheListeners) {
    GameObject& copy = engine.Instantiate(board);
    copy.GetComponent<Trigger>()->onFire.AddListener([this] { engine.GetLog().Info("listener"); });
    // Taken after loading and copying, so that only what Raise logs is compared.
    const std::size_t before = Calls().size();

    copy.GetComponent<Trigger>()->onFire.Raise();

    EXPECT_EQ(CallsFrom(before),
              (std::vector<std::string>{"Add 3", "Ping", "Scale 2", "Toggle on", "Say hi", "listener"}));
    EXPECT_EQ(ReceiverOf(copy).calls, 5);
    EXPECT_EQ(ReceiverOf(board).calls, 0);  // the copy's calls point into the copy
}

TEST_F(LoadedEventListTest, CopiesCarryTheCallsButNotTheListeners) {
    GameObject& first = engine.Instantiate(board);
    int heard = 0;
    first.GetComponent<Trigger>()->onFire.AddListener([&heard] { ++heard; });

    // A copy of a copy: the calls are pointed anew at the second copy's own receiver, which
    // therefore counts 5 while the first copy's counts 0.
    GameObject& second = engine.Instantiate(first);
    second.GetComponent<Trigger>()->onFire.Raise();

    EXPECT_EQ(heard, 0);
    EXPECT_EQ(ReceiverOf(second).calls, 5);
    EXPECT_EQ(ReceiverOf(first).calls, 0);
}

TEST_F(LoadedEventListTest, RemovedListenersAndDestroyedTargetsAreSkipped) {
    GameObject& copy = engine.Instantiate(board);
    EventList& onFire = copy.GetComponent<Trigger>()->onFire;
    int kept = 0;
    int removed = 0;
    onFire.AddListener([&kept] { ++kept; });
    // RemoveListener takes what AddListener returns, so this listener is gone before anything is
    // raised. The one added before it must stay.
    onFire.RemoveListener(onFire.AddListener([&removed] { ++removed; }));
    const Ref<Receiver> receiver(ReceiverOf(copy));
    // All five calls go to this receiver. With it gone, Raise has no target left to call and must
    // still get as far as the listener.
    engine.Destroy(receiver->GetGameObject());
    engine.Tick(kFrame);
    ASSERT_FALSE(receiver);

    onFire.Raise();

    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(EventListTest, CopiesKeepTargetsOutsideTheCopiedHierarchy) {
    GameObject& outside = engine.CreateObject("Outside");
    Receiver& receiver = outside.AddComponent<Receiver>();
    GameObject& prototype = NewPrototype("Button");
    // The target is not part of the template, so a copy has no counterpart to point to and keeps
    // calling the original object.
    prototype.AddComponent<Trigger>().onFire.SetCalls({{outside, "Receiver", "Add", 7}});

    engine.Instantiate(prototype).GetComponent<Trigger>()->onFire.Raise();

    EXPECT_EQ(receiver.calls, 1);
    EXPECT_TRUE(capture->Contains("Add 7"));
}

struct BadCall {
    std::string name;
    std::string onFire;
    // Where the error lies, counted from the onFire member; empty when the list itself is wrong.
    std::string pointer;
    // Only a part of the expected message, which is searched for within the whole.
    std::string message;
};

void PrintTo(const BadCall& bad, std::ostream* out) { *out << bad.name; }

class BadEventListTest : public EventListTest, public ::testing::WithParamInterface<BadCall> {};

TEST_P(BadEventListTest, ReportsTheCallThatCannotBeMade) {
    const BadCall& bad = GetParam();
    // The list is pasted in as raw JSON, so a case can supply something that is not even an array.
    // Trigger is the first component of the root, which gives the expected pointers their fixed
    // beginning.
    const std::string board = R"({"name": "Board", "components": [{"type": "Trigger", "onFire": )" + bad.onFire +
                              R"(}], "children": [{"name": "Receiver", "components": [{"type": "Receiver"}]}]})";
    const auto errors = LoadContent(
        engine, WriteContent("event_" + bad.name, {{"project.json", "{}"}, {"templates/Board.json", board}}));

    // Stops the test here unless there is exactly one error, since the lines below read the first
    // entry. The text of the last error, if there is one, is printed to help.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "" : errors.back().ToString());
    EXPECT_EQ(errors[0].file, "templates/Board.json");
    // For UnknownMember, "/0/delay" becomes "/components/0/onFire/0/delay".
    EXPECT_EQ(errors[0].pointer, "/components/0/onFire" + bad.pointer);
    EXPECT_NE(errors[0].message.find(bad.message), std::string::npos) << errors[0].message;
}

// Wraps the given members in a list of one call to the child, hence the "/0" in the pointers.
// Cases that need another target write the whole list themselves.
std::string Call(const std::string& members) { return R"([{"target": {"path": "Receiver"}, )" + members + "}]"; }

// A wrong value is reported at the member that holds it, whereas a missing one has no place of its
// own and is reported at the call: WrongArgumentType expects "/0/argument", but MissingArgument
// only "/0".
INSTANTIATE_TEST_SUITE_P(
    EventList, BadEventListTest,
    ::testing::ValuesIn(std::vector<BadCall>{
        {"NotAList", "{}", "", "expected an array of calls, found object"},
        {"UnknownComponent", Call(R"("component": "Nothing", "operation": "Ping")"), "/0/component",
         "'Nothing' is not one"},
        {"UnknownOperation", Call(R"("component": "Receiver", "operation": "Explode")"), "/0/operation",
         "'Explode' is not one"},
        {"TargetWithoutTheComponent", R"([{"target": {"path": "."}, "component": "Receiver", "operation": "Ping"}])",
         "/0/target", "'Board' has none"},
        {"UnknownTarget", R"([{"target": {"path": "Nobody"}, "component": "Receiver", "operation": "Ping"}])",
         "/0/target/path", "no object at 'Nobody'"},
        {"NullTarget", R"([{"target": null, "component": "Receiver", "operation": "Ping"}])", "/0/target",
         "expected a call with a target object"},
        {"MissingOperation", Call(R"("component": "Receiver")"), "/0", "expected a call with \"operation\""},
        {"MissingArgument", Call(R"("component": "Receiver", "operation": "Add")"), "/0",
         "Receiver.Add takes an integer"},
        {"WrongArgumentType", Call(R"("component": "Receiver", "operation": "Add", "argument": "three")"),
         "/0/argument", "expected an integer for Receiver.Add, found string"},
        {"ArgumentForAnOperationWithoutOne", Call(R"("component": "Receiver", "operation": "Ping", "argument": 1)"),
         "/0/argument", "expected no argument for Receiver.Ping, found number"},
        {"UnknownMember", Call(R"("component": "Receiver", "operation": "Ping", "delay": 1)"), "/0/delay",
         "unknown member of a call"},
    }),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
