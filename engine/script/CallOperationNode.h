#pragma once

#include "engine/script/ScriptConstant.h"
#include "engine/script/ScriptNode.h"

namespace engine {

// When it gets the turn, calls a registered operation of the object flowing into
// "object" (the machine's own object when nothing is connected), with the value
// flowing into "argument" or the node's own "argument"; then passes the turn on
// through "out". Operations taking an enumeration take its integer value.
class CallOperationNode : public ScriptNode {
public:
    std::string operation;
    ScriptConstant argument;

    std::span<const ScriptPort> Ports() const override;
    void Run(const ScriptCall& call, std::string_view input) const override;
    void OnRead(ReadContext& context, const std::string& pointer) override;

    static void Reflect(TypeBuilder<CallOperationNode>& type);

private:
    void Invoke(const ScriptCall& call) const;
};

}  // namespace engine
