/*
 * Hands out the engine's own queue, sparing callers the Engine header.
 */
#include "engine/audio/EngineAudio.h"

#include "engine/core/Engine.h"

namespace engine {

AudioQueue& GetAudioQueue(Engine& engine) { return engine.Audio(); }

}  // namespace engine
