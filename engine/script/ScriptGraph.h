#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/script/ScriptNode.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

// A visual script: nodes of registered kinds, and connections from output ports
// to input ports. Content writes it as
//   {"kind": "ScriptGraph",
//    "nodes": [{"id": "start", "type": "OnEvent", "event": "Entered"}, ...],
//    "connections": [{"from": "start.out", "to": "ban.in"}, ...]}
// Unknown kinds, settings, ids and ports, connections between ports of different
// kinds, a second connection into a value input and cycles are content errors;
// what remains of a graph with errors still runs.
class ScriptGraph : public Asset {
public:
    struct Link {
        std::size_t fromNode;
        std::string fromPort;
        std::size_t toNode;
        std::string toPort;
    };

    // The two members of a graph's document. They are read one at a time, so each
    // leads back to its graph, and whichever is read second links the graph.
    struct NodeList {
        ScriptGraph* graph;
    };
    struct ConnectionList {
        ScriptGraph* graph;
    };

    ScriptGraph() : nodeList_{this}, connectionList_{this} {}

    std::size_t NodeCount() const { return nodes_.size(); }
    const ScriptNode& Node(std::size_t index) const { return *nodes_[index].node; }
    const std::string& NodeId(std::size_t index) const { return nodes_[index].id; }
    std::optional<std::size_t> FindNode(std::string_view id) const;
    std::span<const Link> Links() const { return links_; }
    // The link into a value input, if there is one.
    const Link* SourceOf(std::size_t node, std::string_view input) const;

    void ReadNodes(const nlohmann::json& json, ReadContext& context, const std::string& pointer);
    void ReadConnections(const nlohmann::json& json, ReadContext& context, const std::string& pointer);

    static void Reflect(TypeBuilder<ScriptGraph>& type);

private:
    struct Entry {
        std::string id;
        std::unique_ptr<ScriptNode> node;
    };
    struct Connection {
        std::string from;
        std::string to;
        std::string pointer;
    };
    struct Endpoint {
        std::size_t node;
        const ScriptPort* port;
    };

    std::unique_ptr<ScriptNode> ReadNode(const nlohmann::json& json, ReadContext& context, const std::string& pointer);
    void LinkConnections(ReadContext& context);
    std::optional<Endpoint> Resolve(const std::string& endpoint, bool input, ReadContext& context,
                                    const std::string& pointer) const;
    void BreakCycles(ReadContext& context);

    NodeList nodeList_;
    ConnectionList connectionList_;
    std::vector<Entry> nodes_;
    std::vector<std::string> failedIds_;  // nodes that could not be built; their connections are not reported again
    std::vector<Connection> connections_;
    bool nodesRead_ = false;
    bool connectionsRead_ = false;
    std::vector<Link> links_;
    std::vector<std::string> linkPointers_;  // where in content each link was written
};

// Graphs are assets: shared, never copied with a hierarchy.
template <>
struct FieldCodec<ScriptGraph::NodeList> {
    static void Read(const nlohmann::json& json, ScriptGraph::NodeList& out, ReadContext& context,
                     const std::string& pointer) {
        out.graph->ReadNodes(json, context, pointer);
    }
    static void Copy(const ScriptGraph::NodeList&, ScriptGraph::NodeList&, CopyContext&) {}
};

template <>
struct FieldCodec<ScriptGraph::ConnectionList> {
    static void Read(const nlohmann::json& json, ScriptGraph::ConnectionList& out, ReadContext& context,
                     const std::string& pointer) {
        out.graph->ReadConnections(json, context, pointer);
    }
    static void Copy(const ScriptGraph::ConnectionList&, ScriptGraph::ConnectionList&, CopyContext&) {}
};

}  // namespace engine
