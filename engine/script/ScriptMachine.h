#pragma once

#include "engine/core/Behaviour.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptGraph;
template <class T>
class TypeBuilder;

// Runs its graph on the object it is on. Firing an event runs the graph from
// every entry node waiting for that event; `Fire` is an operation, so event
// lists in content can fire events by name.
class ScriptMachine : public Behaviour {
public:
    // Events that fire each other through operations stop at this depth.
    static constexpr int kMaximumFireDepth = 16;

    std::shared_ptr<ScriptGraph> graph;

    void Fire(const std::string& eventName);

    void WarnOnce(std::size_t node, std::string_view problem);
    // Runs one node of the graph from the given input; a failure inside it is
    // logged and ends that node's branch, and the rest of the run goes on.
    void RunNode(const ScriptGraph& graph, std::size_t node, std::string_view input);

    static void Reflect(TypeBuilder<ScriptMachine>& type);

private:
    std::string NodePlace(const ScriptGraph* running, std::size_t node) const;

    std::vector<std::size_t> warnedNodes_;
    int fireDepth_ = 0;
};

}  // namespace engine
