/*
 * Enters the script asset, the machine component and the built-in node kinds into the type
 * registry. A graph finds its node kinds there by name, so a kind left out here is reported as
 * unknown when content uses it.
 */
#include "engine/script/ScriptTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/script/CallOperationNode.h"
#include "engine/script/ConstantNode.h"
#include "engine/script/GetMemberNode.h"
#include "engine/script/OnEventNode.h"
#include "engine/script/ScriptGraph.h"
#include "engine/script/ScriptMachine.h"
#include "engine/script/SetMemberNode.h"
#include "engine/script/ThisNode.h"

namespace engine {

void RegisterScriptTypes(TypeRegistry& types) {
    types.Register<ScriptNode>();
    types.Register<OnEventNode>();
    types.Register<GetMemberNode>();
    types.Register<SetMemberNode>();
    types.Register<CallOperationNode>();
    types.Register<ConstantNode>();
    types.Register<ThisNode>();
    types.Register<ScriptGraph>();
    types.Register<ScriptMachine>();
}

}  // namespace engine
