/*
 * Registers the link's fields by name for reflection, with no base type, as the link is a plain
 * struct that NanoBugs reads from its shootLinks.
 */
#include "game/bosses/NanoBugShootLink.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/bosses/BossElement.h"
#include "game/enemies/AutoBulletShoot.h"

namespace game {

void NanoBugShootLink::Reflect(engine::TypeBuilder<NanoBugShootLink>& type) {
    type.Name("NanoBugShootLink")
        .Field("shoot", &NanoBugShootLink::shoot)
        .Field("blockElements", &NanoBugShootLink::blockElements)
        .Field("baseShootRate", &NanoBugShootLink::baseShootRate);
}

}  // namespace game
