/*
 * Supplies a fixed value from content to other nodes, through a single output port and with no
 * control ports, so it is evaluated only when its value is asked for.
 */
#include "engine/script/ConstantNode.h"

#include "engine/reflect/TypeRegistry.h"

#include <array>

namespace engine {

namespace {
constexpr std::array kPorts{ScriptPort{"value", ScriptPort::Kind::ValueOut}};
}

std::span<const ScriptPort> ConstantNode::Ports() const { return kPorts; }

void ConstantNode::Reflect(TypeBuilder<ConstantNode>& type) {
    type.Name("Constant").Base<ScriptNode>().Field("value", &ConstantNode::value);
}

}  // namespace engine
