/*
 * Runs small script graphs through a ScriptMachine and checks what they leave behind on the
 * objects and in the log. The fixture registers the types and builds a ship that an app object
 * refers to; a test then writes a graph as JSON into a temporary content directory, loads it,
 * hands the asset to a machine and fires events by name. Control follows the out-to-in connections
 * from the OnEvent node, while object, value and argument inputs are fed by the nodes connected to
 * them. Types have to be registered before the objects and graphs that use them are made.
 */
#include "engine/script/ScriptMachine.h"

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/platform/LogCapture.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptTypes.h"
#include "tests/engine/script/ScriptTestTypes.h"
#include "tests/engine/script/TempContent.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::App;
using testing::Ship;

// Member order matters here: ship is initialised by a call that uses engine, so engine has to be
// declared above it.
class ScriptMachineTest : public ::testing::Test {
protected:
    // The registered types, and the player's ship that the app object refers to.
    static Ship& PlayerShipOf(Engine& engine) {
        RegisterScriptTypes(engine.Types());
        engine.Types().Register<Ship>();
        engine.Types().Register<App>();
        engine.Types().Register<testing::GetAppNode>();
        Ship& ship = engine.CreateObject("Ship").AddComponent<Ship>();
        engine.CreateObject("App").AddComponent<App>().playerShip = &ship;
        return ship;
    }

    // A machine on an object of its own, running the graph written as `graph`.
    ScriptMachine& MachineRunning(const std::string& graph) {
        // The file is named Graph.json because the asset is looked up below as "Graph", which is
        // also the name the expected warnings quote.
        content.Write("assets/Graph.json", graph);
        const auto errors = LoadContent(engine, content.Directory());
        // Load errors are added as non-fatal failures, since a fatal gtest assertion needs a
        // function that returns void and this one returns a reference.
        for (const ContentError& error : errors) ADD_FAILURE() << error.ToString();
        // This object carries no Ship, so a graph run here has to reach the player's ship through
        // the app object. Its name, "Trigger", appears in the expected warnings.
        auto& machine = engine.CreateObject("Trigger").AddComponent<ScriptMachine>();
        machine.graph = engine.Resources().FindAsset<ScriptGraph>("Graph");
        return machine;
    }

    Engine engine;
    testing::TempContent content;
    Ship& ship = PlayerShipOf(engine);
};

// The object input is found by following connections backwards: ban.object asks ship.value, which
// reads PlayerShip from the App that app.result gives. The ship node feeds both ban and paint, and
// paint runs after ban because it hangs on ban.out.
TEST_F(ScriptMachineTest, AnEventReadsAMemberOfOneObjectAndChangesAnother) {
    ScriptMachine& machine = MachineRunning(R"({"kind": "ScriptGraph",
        "nodes": [{"id": "start", "type": "OnEvent", "event": "Entered"},
                  {"id": "app", "type": "GetApp"},
                  {"id": "ship", "type": "GetMember", "member": "PlayerShip"},
                  {"id": "ban", "type": "SetMember", "member": "BanSwitching", "value": true},
                  {"id": "paint", "type": "CallOperation", "operation": "SetWeaponColor", "argument": 1}],
        "connections": [{"from": "start.out", "to": "ban.in"},
                        {"from": "app.result", "to": "ship.object"},
                        {"from": "ship.value", "to": "ban.object"},
                        {"from": "ban.out", "to": "paint.in"},
                        {"from": "ship.value", "to": "paint.object"}]})");
    // The graph has no OnEvent node for "Left", so nothing may run; this shows that the changes
    // below come from "Entered" and not from just any event.
    machine.Fire("Left");
    EXPECT_FALSE(ship.banSwitching);

    // Event lists fire by name through the registered operation.
    engine.Types().Get<ScriptMachine>().FindOperation("Fire")->invoke(&machine, std::string("Entered"));
    EXPECT_TRUE(ship.banSwitching);
    EXPECT_EQ(ship.weaponColor, 1);
}

// The value 7 travels from the machine's own ship through me, color and paint.argument to the
// player's ship. Two ships are needed to tell a connected object from the default one: paint and
// unban have target connected, flash has no object and so acts on the Ship beside the machine.
// paint.out leads to both flash and unban, and both have to run.
TEST_F(ScriptMachineTest, ValuesFlowFromThisConstantsAndPropertiesIntoInputs) {
    auto& own = engine.CreateObject("Own").AddComponent<Ship>();
    own.weaponColor = 7;
    content.Write("assets/Graph.json", R"({"kind": "ScriptGraph",
        "nodes": [{"id": "start", "type": "OnEvent", "event": "Go"},
                  {"id": "me", "type": "This", "component": "Ship"},
                  {"id": "color", "type": "GetMember", "member": "weaponColor"},
                  {"id": "target", "type": "GetMember", "member": "PlayerShip"},
                  {"id": "app", "type": "GetApp"},
                  {"id": "paint", "type": "CallOperation", "operation": "SetWeaponColor"},
                  {"id": "flash", "type": "CallOperation", "operation": "Flash"},
                  {"id": "no", "type": "Constant", "value": false},
                  {"id": "unban", "type": "SetMember", "member": "BanSwitching"}],
        "connections": [{"from": "start.out", "to": "paint.in"},
                        {"from": "me.value", "to": "color.object"},
                        {"from": "color.value", "to": "paint.argument"},
                        {"from": "app.result", "to": "target.object"},
                        {"from": "target.value", "to": "paint.object"},
                        {"from": "paint.out", "to": "flash.in"},
                        {"from": "paint.out", "to": "unban.in"},
                        {"from": "no.value", "to": "unban.value"},
                        {"from": "target.value", "to": "unban.object"}]})");
    ASSERT_TRUE(LoadContent(engine, content.Directory()).empty());
    // The machine is added to the object that already holds a Ship, because This and the
    // unconnected flash node look there. MachineRunning would put it on an object without one.
    auto& machine = own.GetGameObject().AddComponent<ScriptMachine>();
    machine.graph = engine.Resources().FindAsset<ScriptGraph>("Graph");
    // Starts as true so that the false from the Constant node makes a visible difference; the
    // default is false already.
    ship.banSwitching = true;

    machine.Fire("Go");
    EXPECT_EQ(ship.weaponColor, 7);
    EXPECT_FALSE(ship.banSwitching);
    EXPECT_EQ(ship.flashes, 0) << "an unconnected object is the machine's own";
    EXPECT_EQ(own.flashes, 1);
}

// Three nodes in a row fail in different ways: a misspelt member, a property with a getter but no
// setter, and a string where an integer is due. Each must still pass control on through its out
// port, so that the last node, paint, is reached.
TEST_F(ScriptMachineTest, RunTimeProblemsAreWarnedOnceAndTheGraphGoesOn) {
    ScriptMachine& machine = MachineRunning(R"({"kind": "ScriptGraph",
        "nodes": [{"id": "start", "type": "OnEvent", "event": "Go"},
                  {"id": "app", "type": "GetApp"},
                  {"id": "ship", "type": "GetMember", "member": "PlayerShip"},
                  {"id": "typo", "type": "SetMember", "member": "BanSwiching", "value": true},
                  {"id": "speed", "type": "SetMember", "member": "Speed", "value": 3},
                  {"id": "wrong", "type": "CallOperation", "operation": "SetWeaponColor", "argument": "red"},
                  {"id": "paint", "type": "CallOperation", "operation": "SetWeaponColor", "argument": 2}],
        "connections": [{"from": "start.out", "to": "typo.in"},
                        {"from": "app.result", "to": "ship.object"},
                        {"from": "ship.value", "to": "typo.object"},
                        {"from": "ship.value", "to": "speed.object"},
                        {"from": "ship.value", "to": "wrong.object"},
                        {"from": "ship.value", "to": "paint.object"},
                        {"from": "typo.out", "to": "speed.in"},
                        {"from": "speed.out", "to": "wrong.in"},
                        {"from": "wrong.out", "to": "paint.in"}]})");
    // Created after the graph has loaded, so the messages compared below are those of the two
    // firings.
    LogCapture log(engine.GetLog());
    machine.Fire("Go");
    machine.Fire("Go");
    // The 2 can come only from paint, behind the three failing nodes.
    EXPECT_EQ(ship.weaponColor, 2);
    // Two firings meet six problems but log three lines, one for each node. The read-only Speed
    // gets the same wording as a name that does not exist.
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "Script graph 'Graph', node 'typo' on 'Trigger': no writable member 'BanSwiching' on Ship",
                  "Script graph 'Graph', node 'speed' on 'Trigger': no writable member 'Speed' on Ship",
                  "Script graph 'Graph', node 'wrong' on 'Trigger': operation 'SetWeaponColor' takes an integer, not a "
                  "string"}));
}

// The graph calls Fire("Echo") on its own machine from inside the run that "Echo" started, so it
// would recurse until the stack ran out if the machine did not stop it. Each run fires just once
// more, so the limit is met at the innermost call and the outer runs then simply finish, which is
// why a single message is expected.
TEST_F(ScriptMachineTest, EventsThatFireEachOtherStopAtADepth) {
    ScriptMachine& machine = MachineRunning(R"({"kind": "ScriptGraph",
        "nodes": [{"id": "start", "type": "OnEvent", "event": "Echo"},
                  {"id": "me", "type": "This", "component": "ScriptMachine"},
                  {"id": "again", "type": "CallOperation", "operation": "Fire", "argument": "Echo"}],
        "connections": [{"from": "start.out", "to": "again.in"}, {"from": "me.value", "to": "again.object"}]})");
    LogCapture log(engine.GetLog());
    machine.Fire("Echo");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{
                                  "Script graph 'Graph': event 'Echo' not fired, events fire each other without end"});
}

TEST_F(ScriptMachineTest, ADisabledMachineOrOneWithoutAGraphDoesNothing) {
    ScriptMachine& machine = MachineRunning(R"({"kind": "ScriptGraph",
        "nodes": [{"id": "start", "type": "OnEvent", "event": "Go"}, {"id": "flash", "type": "CallOperation", "operation": "Flash"},
                  {"id": "ship", "type": "This", "component": "Ship"}],
        "connections": [{"from": "start.out", "to": "flash.in"}, {"from": "ship.value", "to": "flash.object"}]})");
    // Gives the flash node a ship to count on; without it the count could not show that the graph
    // ran.
    machine.GetGameObject().AddComponent<Ship>();
    machine.SetEnabled(false);
    machine.Fire("Go");
    // Enabled again before the graph is taken away, so that the second firing tests the missing
    // graph alone.
    machine.SetEnabled(true);
    machine.graph = nullptr;
    machine.Fire("Go");
    // Reads the ship next to the machine, not the fixture's player ship, because the graph's This
    // node points there.
    EXPECT_EQ(machine.GetComponent<Ship>()->flashes, 0);
}

}  // namespace
}  // namespace engine
