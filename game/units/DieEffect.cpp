/*
 * Spawns one of two effect templates, picked by colour, with a unit's position and rotation.
 * Without a template for that colour it logs an error and spawns nothing.
 */
#include "game/units/DieEffect.h"

#include "engine/Engine.h"

#include <string>

namespace game {

void LeaveDieEffect(const engine::Component& unit, std::string_view unitType, EHitType color,
                    const engine::GameObject* white, const engine::GameObject* black) {
    engine::Engine& engine = unit.GetEngine();
    const engine::GameObject* effect = color == EHitType::White ? white : black;
    if (!effect) {
        engine.GetLog().Error(std::string(unitType) + ": '" + unit.GetGameObject().GetName() +
                              "' has no die effect for its colour.");
        return;
    }
    const engine::Transform& transform = unit.GetTransform();
    // The unit's scale is not passed on, and the caller gets no handle to the new effect.
    engine.Instantiate(*effect, transform.Position(), transform.Rotation());
}

}  // namespace game
