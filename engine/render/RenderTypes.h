#pragma once

namespace engine {

class TypeRegistry;

// Sprites and world renderers, with their enumerations.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
