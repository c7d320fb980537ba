#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

// Registers every component, asset kind, record and enumeration of the game.
void RegisterGameTypes(engine::TypeRegistry& types);

}  // namespace game
