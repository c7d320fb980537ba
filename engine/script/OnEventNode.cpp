/*
 * Gives a graph its entry point. It has no input port, so no link leads control into it, and
 * running it only triggers the nodes linked to its output.
 */
#include "engine/script/OnEventNode.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/script/ScriptCall.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kPorts{ScriptPort{"out", ScriptPort::Kind::ControlOut}};
}

std::span<const ScriptPort> OnEventNode::Ports() const { return kPorts; }

void OnEventNode::Run(const ScriptCall& call, std::string_view /*input*/) const { call.Trigger("out"); }

void OnEventNode::OnRead(ReadContext& context, const std::string& pointer) {
    // Reported while content is read, since a node without an event name could not match a named
    // event.
    if (event.empty()) context.Error(pointer, "expected the name of the event that starts the graph in \"event\"");
}

void OnEventNode::Reflect(TypeBuilder<OnEventNode>& type) {
    type.Name("OnEvent").Base<ScriptNode>().Field("event", &OnEventNode::event);
}

}  // namespace engine
