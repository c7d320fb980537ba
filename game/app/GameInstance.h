#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class PlayerAirplane;

// The application-wide object that outlives scene changes: it knows the selectable
// ships and which one the player chose, and creates that ship for a run.
class GameInstance final : public engine::Behaviour {
public:
    inline static engine::Ref<GameInstance> Instance;

    std::vector<engine::Ref<PlayerAirplane>> shipPrefabs;  // templates, in menu order

    int ShipIndexToUse() const { return shipIndexToUse_; }
    void SetShipIndexToUse(int index) { shipIndexToUse_ = index; }

    // A copy of the chosen template, at the template's own placement, with no parent;
    // none (and an error in the log) when the index names no template.
    PlayerAirplane* SpawnSelectedShip();

    void OnCreate() override;

    static void Reflect(engine::TypeBuilder<GameInstance>& type);

private:
    int shipIndexToUse_ = 0;
};

}  // namespace game
