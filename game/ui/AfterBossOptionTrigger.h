#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <memory>

namespace engine {
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class RandomPrefabGenerator;
class UpgradeObject;

namespace World {

// A trigger area placed after a boss: the first time the ship flies into it, the
// heads-up display's after-boss list offers a fixed card on the left and a drawn
// one on the right.
class AfterBossOptionTrigger final : public engine::Behaviour {
public:
    std::shared_ptr<RandomPrefabGenerator> randomRightUpgradesContainer;
    engine::Ref<UpgradeObject> fixedLeftUpgrade;

    void OnTriggerEnter(engine::Collider& other) override;

    static void Reflect(engine::TypeBuilder<AfterBossOptionTrigger>& type);

private:
    engine::Routine OfferWhenNoChoiceIsOpen();
};

}  // namespace World
}  // namespace game
