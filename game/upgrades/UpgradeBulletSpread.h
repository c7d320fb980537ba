#pragma once

#include "game/upgrades/WeaponSpreadUpgrade.h"

namespace game {

// A wider bullet pattern for the ship's front weapon.
class UpgradeBulletSpread final : public WeaponSpreadUpgrade {
public:
    static void Reflect(engine::TypeBuilder<UpgradeBulletSpread>& type);

protected:
    PlayerBulletSpawner* Weapon(const PlayerAirplane& airplane) const override;
};

}  // namespace game
