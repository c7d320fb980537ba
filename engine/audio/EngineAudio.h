#pragma once

#include "engine/audio/AudioQueue.h"

namespace engine {

class Engine;

// Where the sounds of an engine go; front ends drain it after every frame.
AudioQueue& GetAudioQueue(Engine& engine);

}  // namespace engine
