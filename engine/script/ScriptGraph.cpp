/*
 * Builds a runnable script graph from the JSON of its two lists, reporting mistakes with their
 * place in content and keeping what is still usable. ReadNodes creates the nodes and
 * ReadConnections stores the connections as text; whichever runs second calls LinkConnections,
 * since ports can be checked only once the nodes exist. Linking turns both ends of a connection
 * into a node index and a port name, then BreakCycles removes the links that would let a run go
 * round. Links hold indices into nodes_, so they are rebuilt when either list is read again.
 */
#include "engine/script/ScriptGraph.h"

#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

using nlohmann::json;

std::string NodeKindNames(const TypeRegistry& types) {
    const TypeInfo& base = types.Get<ScriptNode>();
    std::string names;
    for (const TypeInfo* type : types.All()) {
        // The same two conditions ReadNode checks, so the error message lists just the kinds it
        // would accept.
        if (type->IsA(base) && type->create) names += (names.empty() ? "" : ", ") + type->name;
    }
    return names;
}

// For the ports of SetMember this gives "in, object, value" as inputs and "out" as outputs.
std::string PortNames(const ScriptNode& node, bool inputs) {
    std::string names;
    for (const ScriptPort& port : node.Ports()) {
        if (port.IsInput() == inputs) names += (names.empty() ? "" : ", ") + std::string(port.name);
    }
    return names.empty() ? "none" : names;
}

// Depth-first walk that drops every link closing a cycle, so that a run can
// neither loop nor recurse without end.
class CycleBreaker {
public:
    CycleBreaker(std::size_t nodeCount, std::span<const ScriptGraph::Link> links)
        : links_(links), state_(nodeCount, State::Unvisited), closing_(links.size(), false) {}

    // Starts a walk at each node not reached before, so parts of the graph with no path between
    // them are covered too. The result holds one flag per link, in link order.
    std::vector<bool> ClosingLinks() {
        for (std::size_t node = 0; node < state_.size(); ++node) {
            if (state_[node] == State::Unvisited) Visit(node);
        }
        return closing_;
    }

private:
    enum class State { Unvisited, OnPath, Done };

    // Follows control and value links alike. With links 0 to 1, 1 to 2 and 2 to 0, the walk from
    // node 0 puts all three nodes on the path; the last link then meets node 0 still OnPath and is
    // flagged, and the other two stay.
    void Visit(std::size_t node) {
        state_[node] = State::OnPath;
        for (std::size_t i = 0; i < links_.size(); ++i) {
            if (links_[i].fromNode != node) continue;
            const std::size_t next = links_[i].toNode;
            // A node still OnPath leads to this one, or is this one when a node links to itself,
            // so the link closes a cycle. Whatever a Done node leads to has been walked already,
            // so a second route into it is kept.
            if (state_[next] == State::OnPath)
                closing_[i] = true;
            else if (state_[next] == State::Unvisited)
                Visit(next);
        }
        state_[node] = State::Done;
    }

    std::span<const ScriptGraph::Link> links_;
    std::vector<State> state_;
    std::vector<bool> closing_;
};

}  // namespace

std::optional<std::size_t> ScriptGraph::FindNode(std::string_view id) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        if (nodes_[i].id == id) return i;
    }
    return std::nullopt;
}

// Returns the first match; LinkConnections admits one link per value input, so there it is the
// only one. The pointer goes into links_ and dangles once the graph is linked again.
const ScriptGraph::Link* ScriptGraph::SourceOf(std::size_t node, std::string_view input) const {
    for (const Link& link : links_) {
        if (link.toNode == node && link.toPort == input) return &link;
    }
    return nullptr;
}

void ScriptGraph::ReadNodes(const json& json, ReadContext& context, const std::string& pointer) {
    nodes_.clear();
    failedIds_.clear();
    // Set before the array check, so connections are still linked, and their errors reported, when
    // this member is malformed.
    nodesRead_ = true;
    if (!json.is_array()) {
        context.Error(pointer, std::string("expected an array of nodes, found ") + JsonTypeName(json));
    } else {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string nodePointer = JsonPointerChild(pointer, i);
            const nlohmann::json& description = json[i];
            if (!description.is_object() || !description.contains("id") || !description["id"].is_string()) {
                context.Error(nodePointer, "expected a node {\"id\": ..., \"type\": ..., settings}");
                continue;
            }
            const std::string id = description["id"].get<std::string>();
            // An id counts as taken even when its node failed to build, so a later node cannot
            // receive connections meant for the first.
            if (FindNode(id) || std::find(failedIds_.begin(), failedIds_.end(), id) != failedIds_.end()) {
                context.Error(nodePointer + "/id", "expected a unique node id, '" + id + "' is taken");
                continue;
            }
            // A failed node leaves no gap in nodes_: if the second of three fails, the third gets
            // index 1.
            if (auto node = ReadNode(description, context, nodePointer))
                nodes_.push_back({id, std::move(node)});
            else
                failedIds_.push_back(id);
        }
    }
    if (connectionsRead_) LinkConnections(context);
}

std::unique_ptr<ScriptNode> ScriptGraph::ReadNode(const json& description, ReadContext& context,
                                                  const std::string& pointer) {
    const TypeRegistry& types = context.Types();
    const auto kind = description.find("type");
    const TypeInfo* type =
        kind != description.end() && kind->is_string() ? types.FindByName(kind->get<std::string>()) : nullptr;
    if (!type || !type->IsA(types.Get<ScriptNode>()) || !type->create) {
        // Reads none, without quotes, for a missing type, 'Foo' for an unknown name and '5' for
        // the number 5.
        const std::string found =
            kind == description.end()
                ? "none"
                : fmt::format("'{}'", kind->is_string() ? kind->get<std::string>() : kind->dump());
        context.Error(pointer + "/type", "expected a node kind (" + NodeKindNames(types) + "), found " + found);
        return nullptr;
    }
    std::unique_ptr<TrackedObject> created = type->create();
    auto* node = dynamic_cast<ScriptNode*>(created.get());
    if (!node) return nullptr;
    // Hands ownership over to a pointer typed as ScriptNode. Both point at the same object, which
    // would be deleted twice without the release.
    created.release();
    std::unique_ptr<ScriptNode> owned(node);
    ReadFields(description, *type, owned.get(), nullptr, {"id", "type"}, context, pointer);
    // Comes after ReadFields because it checks the settings just read, as SetMemberNode does for
    // an empty "member". Errors it reports do not reject the node.
    owned->OnRead(context, pointer);
    return owned;
}

void ScriptGraph::ReadConnections(const json& json, ReadContext& context, const std::string& pointer) {
    connections_.clear();
    connectionsRead_ = true;
    if (!json.is_array()) {
        context.Error(pointer, std::string("expected an array of connections, found ") + JsonTypeName(json));
    } else {
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string connectionPointer = JsonPointerChild(pointer, i);
            const nlohmann::json& connection = json[i];
            // The exact size of 2 turns down extra keys, so a stray member is reported instead of
            // ignored.
            const bool wellFormed = connection.is_object() && connection.size() == 2 && connection.contains("from") &&
                                    connection.contains("to") && connection["from"].is_string() &&
                                    connection["to"].is_string();
            if (!wellFormed) {
                context.Error(connectionPointer,
                              "expected a connection {\"from\": \"node.port\", \"to\": \"node.port\"}");
                continue;
            }
            // Keeps the pointer with the text, so an error found later, while linking, can still
            // say where the connection was written.
            connections_.push_back(
                {connection["from"].get<std::string>(), connection["to"].get<std::string>(), connectionPointer});
        }
    }
    if (nodesRead_) LinkConnections(context);
}

std::optional<ScriptGraph::Endpoint> ScriptGraph::Resolve(const std::string& endpoint, bool input, ReadContext& context,
                                                          const std::string& pointer) const {
    // Ids may hold dots; port names never do.
    const std::size_t dot = endpoint.rfind('.');
    // Turns down "start", ".out" and "start."; "a.b.out" passes, with id "a.b" and port "out".
    if (dot == std::string::npos || dot == 0 || dot + 1 == endpoint.size()) {
        context.Error(pointer, "expected \"node.port\", found \"" + endpoint + "\"");
        return std::nullopt;
    }
    const std::string id = endpoint.substr(0, dot);
    const std::string portName = endpoint.substr(dot + 1);
    const auto node = FindNode(id);
    if (!node) {
        if (std::find(failedIds_.begin(), failedIds_.end(), id) == failedIds_.end())
            context.Error(pointer, "expected the id of a node in this graph, no node '" + id + "'");
        return std::nullopt;
    }
    const ScriptNode& target = *nodes_[*node].node;
    const ScriptPort* port = target.FindPort(portName);
    // A port of the wrong direction gets the same error as an unknown one, and the message lists
    // the ports that would fit.
    if (!port || port->IsInput() != input) {
        context.Error(pointer, std::string("expected ") + (input ? "an input" : "an output") + " port of node '" + id +
                                   "' (" + PortNames(target, input) + "), found '" + portName + "'");
        return std::nullopt;
    }
    return Endpoint{*node, port};
}

void ScriptGraph::LinkConnections(ReadContext& context) {
    links_.clear();
    linkPointers_.clear();
    for (const Connection& connection : connections_) {
        // Both ends are resolved before either is tested, so a connection wrong at both ends gives
        // both errors at once.
        const auto from = Resolve(connection.from, false, context, connection.pointer + "/from");
        const auto to = Resolve(connection.to, true, context, connection.pointer + "/to");
        if (!from || !to) continue;
        if (from->port->IsControl() != to->port->IsControl()) {
            context.Error(connection.pointer, "expected ports of one kind, '" + connection.from + "' is a " +
                                                  (from->port->IsControl() ? "control" : "value") + " port and '" +
                                                  connection.to + "' is not");
            continue;
        }
        // A control input may take several links, a value input one, because its reader pulls from
        // a single source. The earliest usable connection in content wins.
        if (!to->port->IsControl() && SourceOf(to->node, to->port->name)) {
            context.Error(connection.pointer + "/to",
                          "expected one connection into a value input, '" + connection.to + "' has one already");
            continue;
        }
        links_.push_back({from->node, std::string(from->port->name), to->node, std::string(to->port->name)});
        // Stays index for index with links_, which BreakCycles relies on to place its errors.
        linkPointers_.push_back(connection.pointer);
    }
    BreakCycles(context);
}

void ScriptGraph::BreakCycles(ReadContext& context) {
    // Worked out in full before links_ changes, since the walk views links_ itself and its flags
    // go by index.
    const std::vector<bool> closing = CycleBreaker(nodes_.size(), links_).ClosingLinks();
    std::vector<Link> kept;
    std::vector<std::string> keptPointers;
    for (std::size_t i = 0; i < links_.size(); ++i) {
        if (closing[i]) {
            context.Error(linkPointers_[i], "expected a graph without cycles, this connection leads back to node '" +
                                                nodes_[links_[i].toNode].id + "'");
            continue;
        }
        kept.push_back(std::move(links_[i]));
        keptPointers.push_back(std::move(linkPointers_[i]));
    }
    links_ = std::move(kept);
    linkPointers_ = std::move(keptPointers);
}

void ScriptGraph::Reflect(TypeBuilder<ScriptGraph>& type) {
    type.Name("ScriptGraph")
        .Base<Asset>()
        .Catalogue("Script/ScriptGraph")
        .Field("nodes", &ScriptGraph::nodeList_)
        .Field("connections", &ScriptGraph::connectionList_);
}

}  // namespace engine
