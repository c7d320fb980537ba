/*
 * Gives a modifier, which needs a ship and a world, an entry point that takes no arguments.
 */
#include "game/upgrades/ModifierApplyHelper.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/RunLookup.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

void ModifierApplyHelper::Apply() {
    // Looked up at each call rather than stored, so no ship or world is held between calls.
    const std::optional<RunTargets> run = RunShipAndWorld();
    if (fixedModifier && run) fixedModifier->Apply(run->ship, run->world);
}

void ModifierApplyHelper::Reflect(engine::TypeBuilder<ModifierApplyHelper>& type) {
    type.Name("ModifierApplyHelper")
        .Base<engine::Behaviour>()
        .Field("fixedModifier", &ModifierApplyHelper::fixedModifier)
        .Operation("Apply", &ModifierApplyHelper::Apply);
}

}  // namespace game
