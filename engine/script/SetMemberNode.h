#pragma once

#include "engine/script/ScriptConstant.h"
#include "engine/script/ScriptNode.h"

namespace engine {

// When it gets the turn, writes a field or property of the object flowing into
// "object" (the machine's own object when nothing is connected): the value
// flowing into "value", or the node's own "value" when nothing is connected.
// Then passes the turn on through "out", also when the write failed.
class SetMemberNode : public ScriptNode {
public:
    std::string member;
    ScriptConstant value;

    std::span<const ScriptPort> Ports() const override;
    void Run(const ScriptCall& call, std::string_view input) const override;
    void OnRead(ReadContext& context, const std::string& pointer) override;

    static void Reflect(TypeBuilder<SetMemberNode>& type);

private:
    void Assign(const ScriptCall& call) const;
};

}  // namespace engine
