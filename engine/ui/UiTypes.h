#pragma once

namespace engine {

class TypeRegistry;

// The canvas, element rects and widgets, with their enumerations. Images use
// sprites and the advertisement overlay reads the main camera, so those types are
// registered too.
void RegisterUiTypes(TypeRegistry& types);

}  // namespace engine
