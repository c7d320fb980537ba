/*
 * Registers both icon and text pairs under their member names, as a plain type with neither a base
 * nor a catalogue entry.
 */
#include "game/upgrades/ModifierVisualDef.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Sprite.h"

namespace game {

void ModifierVisualDef::Reflect(engine::TypeBuilder<ModifierVisualDef>& type) {
    type.Name("ModifierVisualDef")
        .Field("icon1", &ModifierVisualDef::icon1)
        .Field("text1", &ModifierVisualDef::text1)
        .Field("icon2", &ModifierVisualDef::icon2)
        .Field("text2", &ModifierVisualDef::text2);
}

}  // namespace game
