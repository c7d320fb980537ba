#pragma once

#include "engine/reflect/TypeRegistry.h"
#include "game/upgrades/WorldModifierBase.h"

namespace game {

class PlayerBulletSpawner;

// Raises the bullet pattern level of one of the ship's weapons, with no cap: levels
// beyond the list fire the last pattern. Offered while the weapon has a next
// pattern, whatever `spreadLevelToAdd` is.
class WeaponSpreadUpgrade : public WorldModifierBase {
public:
    int spreadLevelToAdd = 1;

    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;
    bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const override;

protected:
    virtual PlayerBulletSpawner* Weapon(const PlayerAirplane& airplane) const = 0;

    template <class Kind>
    static void ReflectSpread(engine::TypeBuilder<Kind>& type) {
        type.Field("spreadLevelToAdd", static_cast<int Kind::*>(&Kind::spreadLevelToAdd));
    }
};

}  // namespace game
