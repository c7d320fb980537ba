#pragma once

#include "engine/script/ScriptConstant.h"
#include "engine/script/ScriptNode.h"

namespace engine {

// Passes its "value" out through the port of the same name.
class ConstantNode : public ScriptNode {
public:
    ScriptConstant value;

    std::span<const ScriptPort> Ports() const override;
    Value Evaluate(const ScriptCall& /*call*/, std::string_view /*output*/) const override { return value.value; }

    static void Reflect(TypeBuilder<ConstantNode>& type);
};

}  // namespace engine
