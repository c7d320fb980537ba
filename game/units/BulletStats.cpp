/*
 * Binds the four values of a bullet's stats to the string names under which the type registry
 * knows them.
 */
#include "game/units/BulletStats.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void BulletStats::Reflect(engine::TypeBuilder<BulletStats>& type) {
    type.Name("BulletStats")
        .Field("damage", &BulletStats::damage)
        .Field("sameColorBehaviour", &BulletStats::sameColorBehaviour)
        .Field("autoTurnSpeed", &BulletStats::autoTurnSpeed)
        .Field("autoTurnDetectRadius", &BulletStats::autoTurnDetectRadius);
}

}  // namespace game
