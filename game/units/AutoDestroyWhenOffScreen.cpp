/*
 * Registers the marker under its name and base alone, as it has no fields or operations.
 */
#include "game/units/AutoDestroyWhenOffScreen.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void AutoDestroyWhenOffScreen::Reflect(engine::TypeBuilder<AutoDestroyWhenOffScreen>& type) {
    type.Name("AutoDestroyWhenOffScreen").Base<engine::Behaviour>();
}

}  // namespace game
