#pragma once

namespace engine {

class Engine;
class StateHash;

// Adds what the engine knows of a run's state to `hash`: the game clock, the random
// generator, the scene's name and, in hierarchy order, every object's name, activation and
// placement and every component's switch and readable fields. References count only as
// present or absent, so no address reaches the hash. The game adds what it keeps outside
// reflected fields.
void AddEngineState(Engine& engine, StateHash& hash);

}  // namespace engine
