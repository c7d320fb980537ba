/*
 * Enters Camera into the type registry that the caller passes in.
 */
#include "engine/camera/CameraTypes.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void RegisterCameraTypes(TypeRegistry& types) { types.Register<Camera>(); }

}  // namespace engine
