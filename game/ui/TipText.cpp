/*
 * Registers a tip's name and text as fields for the engine's reflection.
 */
#include "game/ui/TipText.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void TipText::Reflect(engine::TypeBuilder<TipText>& type) {
    type.Name("TipText").Field("name", &TipText::name).Field("text", &TipText::text);
}

}  // namespace game
