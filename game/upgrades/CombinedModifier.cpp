/*
 * Lets one modifier stand for a list by handing each call to the shared list helpers. The
 * needToBeAllApplicable switch matters only to IsApplicable; Apply passes on the whole list either
 * way.
 */
#include "game/upgrades/CombinedModifier.h"

#include "engine/core/AssetValidation.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/upgrades/ModifierList.h"

#include <fmt/format.h>

namespace game {

void CombinedModifier::Apply(PlayerAirplane& airplane, GameWorld& world) const { ApplyAll(modifiers, airplane, world); }

bool CombinedModifier::IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const {
    // With one applicable part out of two, the combination is applicable when the switch is off
    // and not when it is on.
    return needToBeAllApplicable ? AllApplicable(modifiers, airplane, world)
                                 : AnyApplicable(modifiers, airplane, world);
}

void CombinedModifier::OnValidate(engine::AssetValidation& validation) {
    for (std::size_t i = 0; i < modifiers.size(); ++i) {
        // The path carries the zero-based index, so an empty second entry is reported at
        // /modifiers/1.
        if (!modifiers[i]) validation.Warn(fmt::format("/modifiers/{}", i), "expected a modifier, found none");
    }
}

void CombinedModifier::Reflect(engine::TypeBuilder<CombinedModifier>& type) {
    type.Name("CombinedModifier")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/General/CombinedModifier")
        .Field("needToBeAllApplicable", &CombinedModifier::needToBeAllApplicable)
        .Field("modifiers", &CombinedModifier::modifiers);
}

}  // namespace game
