/*
 * Writes one member of an object when the node gets the turn. Run calls Assign and then triggers
 * "out", so the early returns in Assign skip the write but not the rest of the branch.
 */
#include "engine/script/SetMemberNode.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/script/BoundMember.h"
#include "engine/script/ScriptCall.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kPorts{
    ScriptPort{"in", ScriptPort::Kind::ControlIn}, ScriptPort{"out", ScriptPort::Kind::ControlOut},
    ScriptPort{"object", ScriptPort::Kind::ValueIn}, ScriptPort{"value", ScriptPort::Kind::ValueIn}};
}

std::span<const ScriptPort> SetMemberNode::Ports() const { return kPorts; }

void SetMemberNode::Run(const ScriptCall& call, std::string_view /*input*/) const {
    Assign(call);
    call.Trigger("out");
}

void SetMemberNode::Assign(const ScriptCall& call) const {
    TrackedObject* object = call.ObjectInput("object");
    if (!object) return call.WarnOnce("no object to set '" + member + "' on");
    // A connected input wins over the node's own setting, even when what flows in is an empty
    // Value.
    const Value assigned = call.IsConnected("value") ? call.Input("value") : value.value;
    const auto bound = BindField(call.Types(), *object, member);
    // The member is looked up by name on each run, because the object flowing in may be of another
    // type next time. One without a setter counts as not writable.
    if (!bound || !bound->member.set) {
        return call.WarnOnce("no writable member '" + member + "' on " + TypeNameOf(call.Types(), *object));
    }
    // A false result means the setter refused the value, and the warning names the kind that was
    // offered.
    if (!bound->member.set(bound->self, assigned)) {
        call.WarnOnce("member '" + member + "' of " + TypeNameOf(call.Types(), *object) + " does not take " +
                      std::string(ValueKindName(KindOf(assigned))));
    }
}

void SetMemberNode::OnRead(ReadContext& context, const std::string& pointer) {
    if (member.empty()) context.Error(pointer, "expected the name of the member to set in \"member\"");
}

void SetMemberNode::Reflect(TypeBuilder<SetMemberNode>& type) {
    type.Name("SetMember")
        .Base<ScriptNode>()
        .Field("member", &SetMemberNode::member)
        .Field("value", &SetMemberNode::value);
}

}  // namespace engine
