#include "game/app/GameInstance.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerAirplane.h"

#include <string>

namespace game {

PlayerAirplane* GameInstance::SpawnSelectedShip() {
    const bool inRange = shipIndexToUse_ >= 0 && static_cast<std::size_t>(shipIndexToUse_) < shipPrefabs.size();
    const PlayerAirplane* prefab = inRange ? shipPrefabs[static_cast<std::size_t>(shipIndexToUse_)].Get() : nullptr;
    if (!prefab) {
        GetEngine().GetLog().Error("GameInstance: no ship template at index " + std::to_string(shipIndexToUse_) + ".");
        return nullptr;
    }
    return &GetEngine().Instantiate(*prefab);
}

void GameInstance::OnCreate() { Instance = this; }

void GameInstance::Reflect(engine::TypeBuilder<GameInstance>& type) {
    type.Name("GameInstance")
        .Base<engine::Behaviour>()
        .Field("shipPrefabs", &GameInstance::shipPrefabs)
        .Property(
            "ShipIndexToUse", [](const GameInstance& self) { return self.ShipIndexToUse(); },
            [](GameInstance& self, int index) { self.SetShipIndexToUse(index); });
}

}  // namespace game
