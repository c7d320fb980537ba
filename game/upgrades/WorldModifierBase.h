#pragma once

#include "engine/core/Asset.h"
#include "game/core/IOptionalPrefab.h"
#include "game/upgrades/ModifierVisualDef.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GameWorld;
class PlayerAirplane;

// A change the player can choose during a run, for the ship or for the enemies.
// Modifiers are shared, read-only data: applying one changes the ship, its weapons,
// its stats or the world, never the modifier, and the same asset may be applied
// many times.
class WorldModifierBase : public engine::Asset, public IOptionalPrefab {
public:
    // Outside a run every modifier is selectable; in a run, while it is applicable.
    bool CanSelect() const override;
    // Makes the change without asking whether it still changes anything.
    virtual void Apply(PlayerAirplane& airplane, GameWorld& world) const = 0;
    // Empty for every kind.
    virtual ModifierVisualDef GetVisualDef() const;
    // True while applying would still change something.
    virtual bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const = 0;

    static void Reflect(engine::TypeBuilder<WorldModifierBase>& type);
};

}  // namespace game
