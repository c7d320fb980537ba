#pragma once

#include "engine/core/Behaviour.h"
#include "game/core/IOptionalPrefab.h"
#include "game/player/IUpgrade.h"

#include <memory>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class GameWorld;
class PlayerAirplane;
class WorldModifierBase;

// The component of an upgrade card template: the modifiers the card applies
// together. The rest of the card's template is what the card shows. A card
// instance and its template apply the same, as only the list matters.
class UpgradeObject : public engine::Behaviour, public IOptionalPrefab, public IUpgrade {
public:
    std::vector<std::shared_ptr<WorldModifierBase>> upgrades;  // applied in list order

    // Outside a run every card is selectable; in a run, while all its modifiers are applicable.
    bool CanSelect() const override;
    // An empty card is applicable.
    virtual bool IsApplicable(const PlayerAirplane& airplane, const GameWorld& world) const;
    // Applies every modifier without asking first, then refreshes the heads-up display once.
    void Apply(PlayerAirplane& airplane, GameWorld& world) const override;

    static void Reflect(engine::TypeBuilder<UpgradeObject>& type);
};

}  // namespace game
