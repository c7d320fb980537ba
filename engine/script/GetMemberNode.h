#pragma once

#include "engine/script/ScriptNode.h"

namespace engine {

// Reads a field or property of the object flowing into "object" (the machine's
// own object when nothing is connected) and passes it out through "value".
class GetMemberNode : public ScriptNode {
public:
    std::string member;

    std::span<const ScriptPort> Ports() const override;
    Value Evaluate(const ScriptCall& call, std::string_view output) const override;
    void OnRead(ReadContext& context, const std::string& pointer) override;

    static void Reflect(TypeBuilder<GetMemberNode>& type);
};

}  // namespace engine
