/*
 * Checks how a script graph is read from JSON: nodes with ids and settings, and connections
 * between their ports. The parameterised test puts each bad graph into a content file, loads it
 * and expects exactly one error with its file, JSON pointer and message, while the graph itself is
 * still stored. The plain test skips the loader and calls ReadNodes and ReadConnections directly,
 * in both orders, to show that the links come out the same.
 */
#include "engine/script/ScriptGraph.h"

#include "engine/ContentLoader.h"
#include "engine/Engine.h"
#include "engine/content/ResourceStore.h"
#include "engine/script/ScriptTypes.h"
#include "tests/engine/script/ScriptTestTypes.h"
#include "tests/engine/script/TempContent.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The usual start of a graph; cases add to it or replace it.
constexpr const char* kStart = R"({"id": "start", "type": "OnEvent", "event": "Go"})";
// A node with both a control input and value inputs, which lets the cases connect to either kind
// of port.
constexpr const char* kBan = R"({"id": "ban", "type": "SetMember", "member": "BanSwitching", "value": true})";

// The nodes and connections are raw JSON text, so a case can also supply the wrong kind of value.
// The message is a fragment that must occur in the error, not the whole text. The name becomes
// part of the test name, so it must be unique and made of letters and digits.
struct BadGraph {
    const char* name;
    std::string nodes;
    std::string connections;
    std::string pointer;
    std::string message;
};

class BadScriptGraphTest : public ::testing::TestWithParam<BadGraph> {};

TEST_P(BadScriptGraphTest, IsOneContentErrorSayingWhereAndWhatWasExpected) {
    Engine engine;
    RegisterScriptTypes(engine.Types());
    // The list of known kinds in the first case names GetApp, so this test type has to be
    // registered before loading.
    engine.Types().Register<testing::GetAppNode>();
    testing::TempContent content;
    content.Write("assets/Level.json", R"({"kind": "ScriptGraph", "nodes": )" + GetParam().nodes +
                                           R"(, "connections": )" + GetParam().connections + "}");
    const auto errors = LoadContent(engine, content.Directory());
    std::string all;
    for (const ContentError& error : errors) all += error.ToString() + "\n";
    // Exactly one error is wanted: a mistake must not set off others that merely follow from it.
    // The collected text is printed when the count is wrong.
    ASSERT_EQ(errors.size(), 1u) << all;
    EXPECT_EQ(errors[0].file, "assets/Level.json");
    EXPECT_EQ(errors[0].pointer, GetParam().pointer);
    EXPECT_NE(errors[0].message.find(GetParam().message), std::string::npos) << errors[0].message;
    // The check sits outside the error itself: a bad node or connection must not cost the asset,
    // so a lookup by name still finds the graph.
    EXPECT_TRUE(engine.Resources().FindAsset<ScriptGraph>("Level")) << "the rest of the graph is kept";
}

// The first operand is made a std::string because two plain character pointers cannot be added. In
// the result, start has index 0 and ban index 1, which the pointers in the cases count on.
const std::string kStartAndBan = std::string("[") + kStart + ", " + kBan + "]";
const std::string kStartToBan = R"([{"from": "start.out", "to": "ban.in"}])";

// Each case holds one mistake. The unknown kind also has a connection to the node that failed,
// which must not be reported a second time. For a doubled value input or a cycle, the error points
// at the later connection: in the cycle case start leads to ban and ban to again, and only
// connection 2, from again back to ban, closes the loop. The lambda at the end names the tests
// after their cases instead of numbering them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadScriptGraphTest,
    ::testing::Values(
        BadGraph{"UnknownKindWithoutFollowUpErrors",
                 std::string("[") + kStart + R"(, {"id": "ban", "type": "Teleport"}])", kStartToBan, "/nodes/1/type",
                 "expected a node kind (CallOperation, Constant, GetApp, GetMember, OnEvent, SetMember, This), found "
                 "'Teleport'"},
        BadGraph{"UnknownSetting",
                 std::string("[") + kStart + R"(, {"id": "get", "type": "GetMember", "member": "x", "colour": 1}])",
                 "[]", "/nodes/1/colour", "unknown field of GetMember"},
        BadGraph{"DuplicateId", std::string("[") + kStart + ", " + kStart + "]", "[]", "/nodes/1/id",
                 "expected a unique node id, 'start' is taken"},
        BadGraph{"NodeWithoutId", R"([{"type": "OnEvent", "event": "Go"}])", "[]", "/nodes/0",
                 "expected a node {\"id\""},
        BadGraph{"EventMissing", R"([{"id": "start", "type": "OnEvent"}])", "[]", "/nodes/0",
                 "expected the name of the event"},
        BadGraph{"ConstantOfAnArray", R"([{"id": "k", "type": "Constant", "value": [1]}])", "[]", "/nodes/0/value",
                 "expected null, a boolean, a number or a string, found array"},
        BadGraph{"ThisOfAnUnknownComponent", R"([{"id": "me", "type": "This", "component": "Engine"}])", "[]",
                 "/nodes/0/component", "expected a component type, 'Engine' is not one"},
        BadGraph{"NodesNotAnArray", "{}", "[]", "/nodes", "expected an array of nodes"},
        BadGraph{"UnknownNodeId", kStartAndBan, R"([{"from": "start.out", "to": "ghost.in"}])", "/connections/0/to",
                 "expected the id of a node in this graph, no node 'ghost'"},
        BadGraph{"UnknownPort", kStartAndBan, R"([{"from": "start.outt", "to": "ban.in"}])", "/connections/0/from",
                 "expected an output port of node 'start' (out), found 'outt'"},
        BadGraph{"InputUsedAsSource", kStartAndBan, R"([{"from": "ban.in", "to": "ban.in"}])", "/connections/0/from",
                 "expected an output port of node 'ban' (out), found 'in'"},
        BadGraph{"EndpointWithoutPort", kStartAndBan, R"([{"from": "start", "to": "ban.in"}])", "/connections/0/from",
                 "expected \"node.port\", found \"start\""},
        BadGraph{"ConnectionWithExtraMembers", kStartAndBan, R"([{"from": "start.out", "to": "ban.in", "via": "x"}])",
                 "/connections/0", "expected a connection {\"from\""},
        BadGraph{"ControlIntoValue", kStartAndBan, R"([{"from": "start.out", "to": "ban.object"}])", "/connections/0",
                 "expected ports of one kind, 'start.out' is a control port and 'ban.object' is not"},
        BadGraph{"SecondConnectionIntoAValueInput",
                 R"([{"id": "a", "type": "Constant", "value": 1}, {"id": "b", "type": "Constant", "value": 2}, )" +
                     std::string(kBan) + "]",
                 R"([{"from": "a.value", "to": "ban.value"}, {"from": "b.value", "to": "ban.value"}])",
                 "/connections/1/to", "expected one connection into a value input, 'ban.value' has one already"},
        BadGraph{
            "Cycle",
            std::string("[") + kStart + ", " + kBan +
                R"(, {"id": "again", "type": "CallOperation", "operation": "Flash"}])",
            R"([{"from": "start.out", "to": "ban.in"}, {"from": "ban.out", "to": "again.in"}, {"from": "again.out", "to": "ban.in"}])",
            "/connections/2", "expected a graph without cycles, this connection leads back to node 'ban'"}),
    [](const ::testing::TestParamInfo<BadGraph>& info) { return std::string(info.param.name); });

// Answers each lookup with null. The graph read below refers to no objects, templates or assets,
// but a ReadContext still needs a resolver.
class NoReferences final : public ReferenceResolver {
public:
    GameObject* FindByPath(std::string_view) const override { return nullptr; }
    GameObject* FindTemplate(std::string_view) const override { return nullptr; }
    std::shared_ptr<TrackedObject> FindAsset(std::string_view) const override { return nullptr; }
};

TEST(ScriptGraphTest, LinksConnectionsToTheNodesWhicheverMemberIsReadFirst) {
    TypeRegistry types;
    RegisterScriptTypes(types);
    const NoReferences references;
    std::vector<ContentError> errors;
    ReadContext context(types, references, "Level.json", errors);
    // nlohmann's default object type keeps its keys sorted, so a walk over a parsed graph meets
    // "connections" before "nodes" whatever the order in the file. That makes the second order
    // below the one to watch.
    const auto nodes = nlohmann::json::parse(kStartAndBan);
    const auto connections = nlohmann::json::parse(kStartToBan);

    ScriptGraph nodesFirst;
    nodesFirst.ReadNodes(nodes, context, "/nodes");
    nodesFirst.ReadConnections(connections, context, "/connections");
    ScriptGraph connectionsFirst;
    // The ids start and ban are not known yet at this point. The connections have to be kept,
    // without an error, until ReadNodes supplies the nodes and the link can be made.
    connectionsFirst.ReadConnections(connections, context, "/connections");
    connectionsFirst.ReadNodes(nodes, context, "/nodes");

    // Both graphs report into the same vector, so this one check covers the two orders.
    EXPECT_TRUE(errors.empty());
    for (const ScriptGraph* graph : {&nodesFirst, &connectionsFirst}) {
        ASSERT_EQ(graph->NodeCount(), 2u);
        ASSERT_EQ(graph->Links().size(), 1u);
        // Links refer to nodes by a handle, and NodeId turns it back into the id from the JSON.
        // Comparing ids keeps the check independent of how nodes are numbered.
        EXPECT_EQ(graph->NodeId(graph->Links()[0].fromNode), "start");
        EXPECT_EQ(graph->NodeId(graph->Links()[0].toNode), "ban");
        EXPECT_EQ(graph->Links()[0].toPort, "in");
    }
}

}  // namespace
}  // namespace engine
