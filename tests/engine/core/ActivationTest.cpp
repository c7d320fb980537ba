/*
 * Switches one object on and another off from content, once through an event list and once through
 * a script graph, and checks that both ways cause the same lifecycle calls. Load writes the graph
 * and a gate template with the given event list, LiveGate makes a live copy, and
 * ExpectDoorOpenedAndLampOff compares the outcome. The faulty event calls need no live copy, since
 * the load itself reports them.
 */
#include "engine/ContentLoader.h"
#include "engine/core/EventList.h"
#include "engine/script/ScriptMachine.h"
#include "tests/engine/content/ContentTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine::test {
namespace {

// A gate with an event list and references to the two objects it switches.
class Gate : public Behaviour {
public:
    EventList opened;
    Ref<GameObject> door;
    Ref<GameObject> lamp;

    static void Reflect(TypeBuilder<Gate>& type) {
        type.Name("Gate")
            .Base<Behaviour>()
            .Field("opened", &Gate::opened)
            .Field("door", &Gate::door)
            .Field("lamp", &Gate::lamp);
    }
};

// "Gate" has an inactive child "Door" and an active child "Lamp", each with a recorder.
std::string GateTemplate(const std::string& opened) {
    // `opened` is pasted in as raw JSON, so it must be a whole array; "[]" gives a gate with no
    // calls. Paths here start below the template's root, so "Door" is the root's child.
    return R"({"name": "Gate", "components": [{"type": "Gate", "door": {"path": "Door"}, "lamp": {"path": "Lamp"},
                 "opened": )" +
           opened + R"(}, {"type": "ScriptMachine", "graph": "Graph"}],
               "children": [{"name": "Door", "active": false, "components": [{"type": "Recorder", "label": "door"}]},
                            {"name": "Lamp", "components": [{"type": "Recorder", "label": "lamp"}]}]})";
}

// Opens the door with the operation and turns the lamp off through the member.
constexpr const char* kGraph = R"({"kind": "ScriptGraph",
    "nodes": [{"id": "start", "type": "OnEvent", "event": "Open"},
              {"id": "gate", "type": "This", "component": "Gate"},
              {"id": "door", "type": "GetMember", "member": "door"},
              {"id": "lamp", "type": "GetMember", "member": "lamp"},
              {"id": "open", "type": "CallOperation", "operation": "SetActive", "argument": true},
              {"id": "dark", "type": "SetMember", "member": "activeSelf", "value": false}],
    "connections": [{"from": "start.out", "to": "open.in"},
                    {"from": "gate.value", "to": "door.object"},
                    {"from": "gate.value", "to": "lamp.object"},
                    {"from": "door.value", "to": "open.object"},
                    {"from": "open.out", "to": "dark.in"},
                    {"from": "lamp.value", "to": "dark.object"}]})";

class ActivationTest : public ContentTest {
public:
    // The template names this type, so it is registered before a test can load it.
    ActivationTest() { engine.Types().Register<Gate>(); }

    std::vector<ContentError> Load(const std::string& opened) {
        // The graph is written for each load, even when a test never fires it, because the
        // template's ScriptMachine names it.
        return LoadContent(engine, WriteContent("activation", {{"project.json", "{}"},
                                                               {"assets/Graph.json", kGraph},
                                                               {"templates/Gate.json", GateTemplate(opened)}}));
    }
    // Dereferences the lookup unchecked, so a successful Load must come first. Tests act on the
    // copy, and the template stays as loaded.
    GameObject& LiveGate() { return engine.Instantiate(*engine.Resources().FindTemplate("Gate")); }

    // The door came on with its creation steps and the lamp went off with its disable step.
    void ExpectDoorOpenedAndLampOff(const GameObject& gate, std::size_t callsBefore) {
        // The objects are reached through the gate's own references, so this also needs those to
        // have followed the copy. Being active in the hierarchy takes active parents as well as
        // the door's own flag.
        EXPECT_TRUE(gate.GetComponent<Gate>()->door->IsActiveInHierarchy());
        EXPECT_FALSE(gate.GetComponent<Gate>()->lamp->IsActiveSelf());
        // The door starts inactive, so its creation step is put off until it is first switched on
        // and appears here. The order also shows that the door is switched before the lamp.
        EXPECT_EQ(CallsFrom(callsBefore), (std::vector<std::string>{"door.Create", "door.Enable", "lamp.Disable"}));
    }
};

TEST_F(ActivationTest, AnEventListActivatesAndDeactivatesObjectsThroughTheirLifecycle) {
    // The calls run in the order they are listed, door and then lamp, as the expected log
    // requires.
    ASSERT_TRUE(Load(R"([{"target": {"path": "Door"}, "component": "GameObject", "operation": "SetActive",
                          "argument": true},
                         {"target": {"path": "Lamp"}, "component": "GameObject", "operation": "SetActive",
                          "argument": false}])")
                    .empty());
    GameObject& gate = LiveGate();
    // The lamp was created and enabled while the gate was instantiated, so those calls fall before
    // this mark and only its disable step is compared.
    const std::size_t before = Calls().size();

    gate.GetComponent<Gate>()->opened.Raise();

    ExpectDoorOpenedAndLampOff(gate, before);
}

TEST_F(ActivationTest, AScriptGraphActivatesByOperationAndDeactivatesByMember) {
    // With an empty event list, the graph is the only thing that can switch the objects.
    ASSERT_TRUE(Load("[]").empty());
    GameObject& gate = LiveGate();
    const std::size_t before = Calls().size();

    // Control runs from "start" to "open" to "dark", while each object input is read back through
    // the gate's "door" or "lamp" member. Writing `activeSelf` must therefore run the disable step
    // just as SetActive does, not merely change the flag.
    gate.GetComponent<ScriptMachine>()->Fire("Open");

    ExpectDoorOpenedAndLampOff(gate, before);
}

struct BadActivation {
    const char* name;
    // The tail of one call in the event list, pasted in after its target and component.
    const char* call;
    // Counted from the template's root: component 0 is the gate, and "opened/0" is its first call.
    const char* pointer;
    const char* message;
};

class BadActivationTest : public ActivationTest, public ::testing::WithParamInterface<BadActivation> {};

TEST_P(BadActivationTest, IsReportedWhereTheCallIsWritten) {
    // The target and component are valid in each case, so the single expected error can only come
    // from `call`.
    const auto errors = Load(std::string(R"([{"target": {"path": "Door"}, "component": "GameObject", )") +
                             GetParam().call + "}]");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].pointer, GetParam().pointer);
    EXPECT_NE(errors[0].message.find(GetParam().message), std::string::npos) << errors[0].message;
}

// An unknown operation is reported at the name itself. A missing argument has no place in the
// text, so the error points at the whole call.
INSTANTIATE_TEST_SUITE_P(
    EventList, BadActivationTest,
    ::testing::Values(BadActivation{"UnknownOperation", R"("operation": "Explode")", "/components/0/opened/0/operation",
                                    "'Explode' is not one"},
                      BadActivation{"MissingArgument", R"("operation": "SetActive")", "/components/0/opened/0",
                                    "GameObject.SetActive takes a boolean"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
