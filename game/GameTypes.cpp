#include "game/GameTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void RegisterGameTypes(engine::TypeRegistry& types) {
    (void)types;
}

}  // namespace game
