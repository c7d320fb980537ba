#pragma once

namespace engine {

class TypeRegistry;

// The orthographic camera.
void RegisterCameraTypes(TypeRegistry& types);

}  // namespace engine
