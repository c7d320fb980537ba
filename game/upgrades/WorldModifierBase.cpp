/*
 * Gives modifiers their shared defaults; selectability is handed to the run lookup as a lambda
 * that asks the derived kind's IsApplicable about the ship and world it receives.
 */
#include "game/upgrades/WorldModifierBase.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"

namespace game {

bool WorldModifierBase::CanSelect() const {
    return SelectableInCurrentRun(
        [this](const PlayerAirplane& airplane, const GameWorld& world) { return IsApplicable(airplane, world); });
}

ModifierVisualDef WorldModifierBase::GetVisualDef() const { return {}; }

void WorldModifierBase::Reflect(engine::TypeBuilder<WorldModifierBase>& type) {
    type.Name("WorldModifierBase").Base<engine::Asset>();
}

}  // namespace game
