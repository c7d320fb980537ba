/*
 * Raises the ship's maximum health and heals within it; the tuning is read only to decide whether
 * the upgrade applies.
 */
#include "game/upgrades/UpgradeHealth.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/core/GameSettings.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"

#include <algorithm>

namespace game {

void UpgradeHealth::Apply(PlayerAirplane& airplane, GameWorld& /*world*/) const {
    // Must come before the heal: with both amounts 1, a ship at 3 of 3 ends at 4 of 4, while the
    // other order would leave it at 3 of 4.
    airplane.MaxHealth += maxHealthToAdd;
    airplane.Health = std::min(airplane.Health + healthToAdd, airplane.MaxHealth);
}

bool UpgradeHealth::IsApplicable(const PlayerAirplane& airplane, const GameWorld& /*world*/) const {
    return airplane.MaxHealth < RunSettingsOrDefaults().maxMaxHealth;
}

void UpgradeHealth::Reflect(engine::TypeBuilder<UpgradeHealth>& type) {
    type.Name("UpgradeHealth")
        .Base<WorldModifierBase>()
        .Catalogue("Velmora/WorldModifier/PlayerUpgrades/UpgradeHealth")
        .Field("maxHealthToAdd", &UpgradeHealth::maxHealthToAdd)
        .Field("healthToAdd", &UpgradeHealth::healthToAdd);
}

}  // namespace game
