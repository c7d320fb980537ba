/*
 * Folds a list of modifiers into one answer or one action, each function treating absent entries
 * in its own way.
 */
#include "game/upgrades/ModifierList.h"

#include "game/upgrades/WorldModifierBase.h"

#include <algorithm>

namespace game {

bool AllApplicable(ModifierList modifiers, const PlayerAirplane& airplane, const GameWorld& world) {
    return std::all_of(modifiers.begin(), modifiers.end(), [&](const auto& modifier) {
        // An absent entry counts as applicable, so it cannot block the others.
        return !modifier || modifier->IsApplicable(airplane, world);
    });
}

bool AnyApplicable(ModifierList modifiers, const PlayerAirplane& airplane, const GameWorld& world) {
    return std::any_of(modifiers.begin(), modifiers.end(), [&](const auto& modifier) {
        // Here an absent entry counts as not applicable.
        return modifier && modifier->IsApplicable(airplane, world);
    });
}

void ApplyAll(ModifierList modifiers, PlayerAirplane& airplane, GameWorld& world) {
    for (const auto& modifier : modifiers) {
        // Later modifiers see what earlier ones changed.
        if (modifier) modifier->Apply(airplane, world);
    }
}

}  // namespace game
