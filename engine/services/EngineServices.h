#pragma once

#include "engine/services/PlatformServices.h"

namespace engine {

class Engine;

// The platform services of an engine; they are updated once per frame with the
// frame's real time.
PlatformServices& GetPlatformServices(Engine& engine);

}  // namespace engine
