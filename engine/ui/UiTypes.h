#pragma once

namespace engine {

class TypeRegistry;

// The canvas, element rects and widgets, with their enumerations. Images use
// sprites, so the render types are registered too.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
