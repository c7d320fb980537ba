/*
 * Looks up the current run when called and passes its ship and world to the configured modifier.
 */
#include "game/upgrades/ModifierApplyHelper.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/upgrades/CurrentRun.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

void ModifierApplyHelper::Apply() {
    const RunTargets run = RunTargets::Current();
    // Complete() has to be tested before ship and world are dereferenced.
    if (fixedModifier && run.Complete()) fixedModifier->Apply(*run.ship, *run.world);
}

void ModifierApplyHelper::Reflect(engine::TypeBuilder<ModifierApplyHelper>& type) {
    type.Name("ModifierApplyHelper")
        .Base<engine::Behaviour>()
        .Field("fixedModifier", &ModifierApplyHelper::fixedModifier)
        .Operation("Apply", &ModifierApplyHelper::Apply);
}

}  // namespace game
