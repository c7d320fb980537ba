/*
 * Looks up a node's port by exact name in the list its kind supplies, giving null when none
 * matches.
 */
#include "engine/script/ScriptNode.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

const ScriptPort* ScriptNode::FindPort(std::string_view name) const {
    for (const ScriptPort& port : Ports()) {
        if (port.name == name) return &port;
    }
    return nullptr;
}

void ScriptNode::Reflect(TypeBuilder<ScriptNode>& type) { type.Name("ScriptNode").Base<Asset>(); }

}  // namespace engine
