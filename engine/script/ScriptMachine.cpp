/*
 * Runs a script graph on a game object in response to named events. Fire goes through the nodes in
 * index order and hands every one that starts on the event to RunNode, which wraps the node's Run
 * in Guarded. A node can cause another Fire on the same machine before its own run ends, and
 * fireDepth_ counts that nesting.
 */
#include "engine/script/ScriptMachine.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Guarded.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ScriptCall.h"
#include "engine/script/ScriptGraph.h"

#include <algorithm>

namespace engine {

void ScriptMachine::Fire(const std::string& eventName) {
    if (!graph || !IsActiveAndEnabled()) return;
    // Depths 0 to 15 run, so the seventeenth call in a nest is dropped with a warning.
    if (fireDepth_ >= kMaximumFireDepth) {
        GetCore().GetLog().Warning("Script graph '" + graph->GetName() + "': event '" + eventName +
                                     "' not fired, events fire each other without end");
        return;
    }
    // Held for the run, in case a node replaces the machine's graph.
    const std::shared_ptr<const ScriptGraph> running = graph;
    ++fireDepth_;
    for (std::size_t node = 0; node < running->NodeCount(); ++node) {
        if (running->Node(node).StartsOn(eventName)) RunNode(*running, node, {});
    }
    --fireDepth_;
}

void ScriptMachine::RunNode(const ScriptGraph& running, std::size_t node, std::string_view input) {
    Guarded(
        GetCore().GetLog(), [&] { running.Node(node).Run(ScriptCall(*this, running, node), input); },
        [&] { return NodePlace(&running, node); });
}

void ScriptMachine::WarnOnce(std::size_t node, std::string_view problem) {
    // Goes by node index alone: a second, different problem on the same node stays silent.
    if (std::find(warnedNodes_.begin(), warnedNodes_.end(), node) != warnedNodes_.end()) return;
    warnedNodes_.push_back(node);
    GetCore().GetLog().Warning(NodePlace(graph.get(), node) + ": " + std::string(problem));
}

// Accepts a null graph or an index past the end and leaves that name empty in the text.
std::string ScriptMachine::NodePlace(const ScriptGraph* running, std::size_t node) const {
    const std::string graphName = running ? running->GetName() : std::string();
    const std::string nodeId = running && node < running->NodeCount() ? running->NodeId(node) : std::string();
    return "Script graph '" + graphName + "', node '" + nodeId + "' on '" + GetGameObject().GetName() + "'";
}

void ScriptMachine::Reflect(TypeBuilder<ScriptMachine>& type) {
    type.Name("ScriptMachine")
        .Base<Behaviour>()
        .Field("graph", &ScriptMachine::graph)
        .Operation("Fire", &ScriptMachine::Fire);
}

}  // namespace engine
