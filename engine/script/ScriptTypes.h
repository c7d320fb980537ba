#pragma once

namespace engine {

class TypeRegistry;

// Script graphs, the machine that runs them and the engine's own node kinds.
void RegisterScriptTypes(TypeRegistry& types);

}  // namespace engine
