/*
 * Calls an operation by name on an object when control reaches the node. The target is resolved
 * first, then the operation, then the argument and its kind, and a failure at one of these steps
 * logs a warning and skips the call. The name is looked up again on each run, so it may resolve to
 * a different type each time.
 */
#include "engine/script/CallOperationNode.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/script/BoundMember.h"
#include "engine/script/ScriptCall.h"

#include <array>

namespace engine {

namespace {
// These names must match the strings used when reading inputs and triggering the output.
constexpr std::array kPorts{
    ScriptPort{"in", ScriptPort::Kind::ControlIn}, ScriptPort{"out", ScriptPort::Kind::ControlOut},
    ScriptPort{"object", ScriptPort::Kind::ValueIn}, ScriptPort{"argument", ScriptPort::Kind::ValueIn}};
}

std::span<const ScriptPort> CallOperationNode::Ports() const { return kPorts; }

void CallOperationNode::Run(const ScriptCall& call, std::string_view /*input*/) const {
    // A failed call only returns from Invoke, so the graph carries on through "out" either way.
    Invoke(call);
    call.Trigger("out");
}

void CallOperationNode::Invoke(const ScriptCall& call) const {
    TrackedObject* object = call.ObjectInput("object");
    if (!object) return call.WarnOnce("no object to call '" + operation + "' on");
    const auto bound = BindOperation(call.Types(), *object, operation);
    if (!bound) return call.WarnOnce("no operation '" + operation + "' on " + TypeNameOf(call.Types(), *object));
    // A connection wins over the node's own argument even when the value flowing in is none.
    const Value given = call.IsConnected("argument") ? call.Input("argument") : argument.value;
    if (!Accepts(bound->member.argument, given)) {
        return call.WarnOnce("operation '" + operation + "' takes " +
                             std::string(ValueKindName(bound->member.argument)) + ", not " +
                             std::string(ValueKindName(KindOf(given))));
    }
    bound->member.invoke(bound->self, given);
}

void CallOperationNode::OnRead(ReadContext& context, const std::string& pointer) {
    if (operation.empty()) context.Error(pointer, "expected the name of the operation to call in \"operation\"");
}

void CallOperationNode::Reflect(TypeBuilder<CallOperationNode>& type) {
    type.Name("CallOperation")
        .Base<ScriptNode>()
        .Field("operation", &CallOperationNode::operation)
        .Field("argument", &CallOperationNode::argument);
}

}  // namespace engine
