#pragma once

#include "game/upgrades/WeaponSpreadUpgrade.h"

namespace game {

// A wider bullet pattern for the ship's rear weapon.
class UpgradeBulletSpreadBack final : public WeaponSpreadUpgrade {
public:
    static void Reflect(engine::TypeBuilder<UpgradeBulletSpreadBack>& type);

protected:
    PlayerBulletSpawner* Weapon(const PlayerAirplane& airplane) const override;
};

}  // namespace game
