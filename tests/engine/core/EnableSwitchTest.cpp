/*
 * Puts several ways of switching a component on and off through one scenario: a direct call, an
 * operation called from an event list, and a member set by a script graph. Each way is a named
 * function that the parameterised test calls twice, first to switch the recorder off and then to
 * switch it on again, with a frame after each. The log must show the same steps whichever way was
 * taken.
 */
#include "engine/ContentLoader.h"
#include "engine/core/EventList.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/ScriptTypes.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine::test {
namespace {

// Switches the recorder "r" on object "O" off or on.
using Switch = std::function<void(ContentTest&, Recorder&, bool on)>;

struct Writer {
    std::string name;
    Switch turn;
};

// googletest finds this through the argument's namespace and prints the name instead of the bytes
// of the struct.
void PrintTo(const Writer& writer, std::ostream* out) { *out << writer.name; }

void ThroughAScriptGraph(ContentTest& t, Recorder& recorder, bool on) {
    auto* machine = recorder.GetComponent<ScriptMachine>();
    // The first switch loads the graph and adds the machine; the second finds the machine on the
    // recorder's object and only fires the other event.
    if (!machine) {
        RegisterScriptTypes(t.engine.Types());
        const auto directory = t.WriteContent("enable_graph", {{"project.json", "{}"}, {"assets/Switch.json", R"({
            "kind": "ScriptGraph",
            "nodes": [{"id": "off", "type": "OnEvent", "event": "Off"}, {"id": "on", "type": "OnEvent", "event": "On"},
                      {"id": "me", "type": "This", "component": "Recorder"},
                      {"id": "disable", "type": "SetMember", "member": "enabled", "value": false},
                      {"id": "enable", "type": "SetMember", "member": "enabled", "value": true}],
            "connections": [{"from": "off.out", "to": "disable.in"}, {"from": "on.out", "to": "enable.in"},
                            {"from": "me.value", "to": "disable.object"}, {"from": "me.value", "to": "enable.object"}]})"}});
        EXPECT_TRUE(LoadContent(t.engine, directory).empty());
        machine = &recorder.GetGameObject().AddComponent<ScriptMachine>();
        // The asset goes by its file name without the extension.
        machine->graph = t.engine.Resources().FindAsset<ScriptGraph>("Switch");
    }
    machine->Fire(on ? "On" : "Off");
}

class Caller : public Component {
public:
    EventList onFire;
    static void Reflect(TypeBuilder<Caller>& type) { type.Name("Caller").Field("onFire", &Caller::onFire); }
};

void ThroughAnEventList(ContentTest& t, Recorder& recorder, bool on) {
    // This function runs twice in a test, so registering the same type again must do no harm. Each
    // run also makes a Button of its own.
    t.engine.Types().Register<Caller>();
    auto& caller = t.engine.CreateObject("Button").AddComponent<Caller>();
    caller.onFire.SetCalls({{recorder.GetGameObject(), "Recorder", "SetEnabled", on}});
    caller.onFire.Raise();
}

class EnableSwitchTest : public ContentTest, public ::testing::WithParamInterface<Writer> {};

TEST_P(EnableSwitchTest, EveryWriterOfEnabledRunsTheStepsAndStopsTheUpdates) {
    Recorder& recorder = AddRecorder(engine.CreateObject("O"), "r");
    // Gets the steps of the recorder's first frame out of the way before counting starts.
    engine.Tick(kFrame);

    std::size_t before = Calls().size();
    GetParam().turn(*this, recorder, false);
    engine.Tick(kFrame);
    EXPECT_FALSE(recorder.IsEnabled());
    EXPECT_EQ(CallsFrom(before), std::vector<std::string>{"r.Disable"});

    before = Calls().size();
    GetParam().turn(*this, recorder, true);
    engine.Tick(kFrame);
    // Switching on again brings no second create step, and since a frame holds exactly one fixed
    // step, each kind of update appears once.
    EXPECT_EQ(CallsFrom(before), (std::vector<std::string>{"r.Enable", "r.Fixed", "r.Update", "r.Late"}));
}

// The last argument makes each writer's name part of the test name, so the names must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Behaviour, EnableSwitchTest,
                         ::testing::ValuesIn(std::vector<Writer>{
                             {"Code", [](ContentTest&, Recorder& r, bool on) { r.SetEnabled(on); }},
                             {"EventList", ThroughAnEventList},
                             {"ScriptGraphSetMember", ThroughAScriptGraph},
                         }),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine::test
