#pragma once

namespace engine {

class TypeRegistry;

// The camera, sprites and world renderers, with their enumerations.
void RegisterRenderTypes(TypeRegistry& types);

}  // namespace engine
