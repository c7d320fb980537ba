#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class Engine;

// The hash of a run's world that recordings keep and replays check: the engine's part
// (AddEngineState) and whatever the game adds to it.
using WorldHashFunction = std::function<std::uint64_t(Engine&)>;

}  // namespace engine
