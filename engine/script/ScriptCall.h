#pragma once

#include "engine/reflect/Value.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;
class ScriptGraph;
class ScriptMachine;
class TrackedObject;
class TypeRegistry;

// What a node sees of the run it takes part in: the machine running the graph,
// the values flowing into its inputs and the nodes its control outputs lead to.
class ScriptCall {
public:
    ScriptCall(ScriptMachine& machine, const ScriptGraph& graph, std::size_t node)
        : machine_(machine), graph_(graph), node_(node) {}

    ScriptMachine& Machine() const { return machine_; }
    GameObject& Self() const;
    const TypeRegistry& Types() const;

    bool IsConnected(std::string_view input) const;
    // Evaluates the output connected to a value input; none when nothing is.
    Value Input(std::string_view input) const;
    // The object flowing into a value input, or the machine's own object when
    // nothing is connected; null when something else (or nothing) flows in.
    TrackedObject* ObjectInput(std::string_view input) const;
    // Runs the nodes a control output is connected to, in content order.
    void Trigger(std::string_view output) const;

    // Logged once per node and machine, so that a graph run every frame does not
    // flood the log.
    void WarnOnce(std::string_view problem) const;

private:
    ScriptMachine& machine_;
    const ScriptGraph& graph_;
    std::size_t node_;
};

}  // namespace engine
