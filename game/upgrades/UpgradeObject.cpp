/*
 * Treats a card's list of modifiers as one upgrade: selection passes through the run lookup into
 * the list check, and applying ends with a display refresh.
 */
#include "game/upgrades/UpgradeObject.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameApp.h"
#include "game/core/RunLookup.h"
#include "game/upgrades/ModifierList.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

bool UpgradeObject::CanSelect() const {
    // Goes through the virtual IsApplicable, so a derived card's override also decides selection.
    return SelectableInCurrentRun(
        [this](const PlayerAirplane& airplane, const GameWorld& world) { return IsApplicable(airplane, world); });
}

bool UpgradeObject::IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const {
    return AllApplicable(upgrades, airplane, world);
}

void UpgradeObject::Apply(PlayerAirplane& airplane, GameWorld& world) const {
    ApplyAll(upgrades, airplane, world);
    // Comes after the whole list, so the display is refreshed with every modifier's change in
    // place.
    if (GameApp* run = RunRoot()) run->RefreshDisplay();
}

void UpgradeObject::Reflect(engine::TypeBuilder<UpgradeObject>& type) {
    type.Name("UpgradeObject").Base<engine::Behaviour>().Field("upgrades", &UpgradeObject::upgrades);
}

}  // namespace game
