#include "game/upgrades/UpgradeObject.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void UpgradeObject::Reflect(engine::TypeBuilder<UpgradeObject>& type) {
    type.Name("UpgradeObject").Base<engine::Behaviour>();
}

}  // namespace game
