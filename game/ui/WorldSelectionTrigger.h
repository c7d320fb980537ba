#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2Int.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class RandomPrefabGenerator;
class UpgradeObject;

namespace World {

// A trigger area that, when the ship flies into it, draws enemy upgrades and puts
// them on the heads-up display's enemy-upgrade view; its root then shrinks away
// over `disappearTime` seconds of running time (so not while the view is open).
class WorldSelectionTrigger final : public engine::Behaviour {
public:
    // Inclusive range (x to y) of the number of upgrades drawn.
    engine::Vec2Int numOfUpgradeRange{1, 1};
    float disappearTime = 0.5f;
    engine::Ref<engine::GameObject> rootGO;  // shrinks and is destroyed
    std::shared_ptr<RandomPrefabGenerator> firstOptionUpgrades;
    std::shared_ptr<RandomPrefabGenerator> secondOptionUpgrades;
    // The third upgrade and all further ones.
    std::shared_ptr<RandomPrefabGenerator> generalUpgrade;

    // Starts the shrink-away of the root.
    void Disappear();

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<WorldSelectionTrigger>& type);

private:
    std::vector<engine::Ref<UpgradeObject>> DrawUpgrades();
    engine::Routine OfferWhenNoChoiceIsOpen();
    engine::Routine ShrinkAway();
};

}  // namespace World
}  // namespace game
