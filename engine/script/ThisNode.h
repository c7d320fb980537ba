#pragma once

#include "engine/script/ScriptNode.h"

namespace engine {

struct TypeInfo;

// Passes out through "value" the object the machine is on, or, when "component"
// names a component type, that object's first component of the type.
class ThisNode : public ScriptNode {
public:
    std::string component;

    std::span<const ScriptPort> Ports() const override;
    Value Evaluate(const ScriptCall& call, std::string_view output) const override;
    void OnRead(ReadContext& context, const std::string& pointer) override;

    static void Reflect(TypeBuilder<ThisNode>& type);

private:
    const TypeInfo* componentType_ = nullptr;
};

}  // namespace engine
