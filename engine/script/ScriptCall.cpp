/*
 * Lets a node pull values from upstream and push control downstream by following the graph's
 * links. Values are evaluated on demand and recursively, each source node getting a call of its
 * own.
 */
#include "engine/script/ScriptCall.h"

#include "engine/core/CoreServices.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"

namespace engine {

GameObject& ScriptCall::Self() const { return machine_.GetGameObject(); }

const TypeRegistry& ScriptCall::Types() const { return machine_.GetCore().Types(); }

bool ScriptCall::IsConnected(std::string_view input) const { return graph_.SourceOf(node_, input) != nullptr; }

Value ScriptCall::Input(std::string_view input) const {
    const ScriptGraph::Link* link = graph_.SourceOf(node_, input);
    if (!link) return {};
    // Nothing is cached here, so asking twice evaluates the source twice.
    return graph_.Node(link->fromNode).Evaluate(ScriptCall(machine_, graph_, link->fromNode), link->fromPort);
}

TrackedObject* ScriptCall::ObjectInput(std::string_view input) const {
    // Only a missing link falls back to the machine's object. A linked input that yields none
    // gives null.
    if (!IsConnected(input)) return &Self();
    const Value value = Input(input);
    const auto* object = std::get_if<Ref<TrackedObject>>(&value);
    return object ? object->Get() : nullptr;
}

void ScriptCall::Trigger(std::string_view output) const {
    for (const ScriptGraph::Link& link : graph_.Links()) {
        if (link.fromNode != node_ || link.fromPort != output) continue;
        machine_.RunNode(graph_, link.toNode, link.toPort);
    }
}

void ScriptCall::WarnOnce(std::string_view problem) const { machine_.WarnOnce(node_, problem); }

}  // namespace engine
