#include "game/player/PlayerAirplane.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void PlayerAirplane::Reflect(engine::TypeBuilder<PlayerAirplane>& type) {
    type.Name("PlayerAirplane").Base<engine::Behaviour>();
}

}  // namespace game
