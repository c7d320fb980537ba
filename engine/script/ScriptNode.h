#pragma once

#include "engine/core/Asset.h"
#include "engine/reflect/Value.h"
#include "engine/script/ScriptPort.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {

class ReadContext;
class ScriptCall;
template <class T>
class TypeBuilder;

// One kind of node in a script graph. A kind is a registered type deriving from
// ScriptNode, named in a graph's "type"; its reflected fields are the settings a
// graph gives each node (like "member" of GetMember). Games add kinds of their
// own by registering them: `types.Register<MyNode>()`.
//
// Nodes are shared by every machine that runs their graph, so they keep no
// state of a run; whatever a run needs comes through the ScriptCall.
class ScriptNode : public Asset {
public:
    virtual std::span<const ScriptPort> Ports() const = 0;
    const ScriptPort* FindPort(std::string_view name) const;

    // Entry nodes: true when firing this event starts the graph here, with a Run
    // that names no input.
    virtual bool StartsOn(std::string_view /*eventName*/) const { return false; }
    // A control input got the turn.
    virtual void Run(const ScriptCall& /*call*/, std::string_view /*input*/) const {}
    // Another node reads one of this node's value outputs.
    virtual Value Evaluate(const ScriptCall& /*call*/, std::string_view /*output*/) const { return {}; }

    // After the node's fields are read from content: reports settings that cannot
    // work and resolves the names they give.
    virtual void OnRead(ReadContext& /*context*/, const std::string& /*pointer*/) {}

    static void Reflect(TypeBuilder<ScriptNode>& type);
};

}  // namespace engine
