/*
 * Reaches an engine's platform services without callers needing the Engine definition.
 */
#include "engine/services/EngineServices.h"

#include "engine/core/Engine.h"

namespace engine {

PlatformServices& GetPlatformServices(Engine& engine) { return engine.Services(); }

}  // namespace engine
