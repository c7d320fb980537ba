/*
 * Turns one draw from the world's card generator into upgrade components for a level-up choice.
 */
#include "game/upgrades/DrawLevelUpCards.h"

#include "engine/Engine.h"
#include "game/core/GameWorld.h"
#include "game/core/RandomPrefabGenerator.h"
#include "game/upgrades/UpgradeObject.h"

namespace game {

namespace {

constexpr int kUpgradesOffered = 3;

}  // namespace

std::vector<engine::Ref<UpgradeObject>> DrawLevelUpCards(GameWorld& world) {
    std::vector<engine::Ref<UpgradeObject>> upgrades;
    engine::Engine& engine = world.GetEngine();
    // Without a generator the caller gets an empty list, not three empty entries.
    if (!world.playerUpgradesContainer) {
        engine.GetLog().Error("GameWorld: no playerUpgradesContainer to draw upgrades from.");
        return upgrades;
    }
    for (const auto& card : world.playerUpgradesContainer->NextRandomN(kUpgradesOffered, engine.GetRandom(), nullptr)) {
        // An empty entry is still added, so positions in the result keep matching the draw.
        upgrades.emplace_back(card ? card->GetComponent<UpgradeObject>() : nullptr);
    }
    return upgrades;
}

}  // namespace game
