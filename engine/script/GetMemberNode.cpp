/*
 * Reads a named member when another node asks for its value. It has no control ports, so the read
 * happens at the moment of evaluation and sees the member's current value. Each failure is logged
 * and gives an empty value, so the asking node still receives something.
 */
#include "engine/script/GetMemberNode.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/script/BoundMember.h"
#include "engine/script/ScriptCall.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kPorts{ScriptPort{"object", ScriptPort::Kind::ValueIn},
                            ScriptPort{"value", ScriptPort::Kind::ValueOut}};
}

std::span<const ScriptPort> GetMemberNode::Ports() const { return kPorts; }

Value GetMemberNode::Evaluate(const ScriptCall& call, std::string_view /*output*/) const {
    TrackedObject* object = call.ObjectInput("object");
    if (!object) {
        call.WarnOnce("no object to read '" + member + "' from");
        return {};
    }
    const auto bound = BindField(call.Types(), *object, member);
    // A field can be registered without a getter, and is then treated like a missing one.
    if (!bound || !bound->member.get) {
        call.WarnOnce("no readable member '" + member + "' on " + TypeNameOf(call.Types(), *object));
        return {};
    }
    return bound->member.get(bound->self);
}

void GetMemberNode::OnRead(ReadContext& context, const std::string& pointer) {
    if (member.empty()) context.Error(pointer, "expected the name of the member to read in \"member\"");
}

void GetMemberNode::Reflect(TypeBuilder<GetMemberNode>& type) {
    type.Name("GetMember").Base<ScriptNode>().Field("member", &GetMemberNode::member);
}

}  // namespace engine
