#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// One entry of a weighted pool. Both shares are clamped into [0, 1] where they are used.
struct WeightPrefabPair {
    float weight = 0;  // greater than 0; loading repairs 0 or less to 1
    engine::Ref<engine::GameObject> prefab;
    float repeatPreventFactor = 0.5f;   // share of its current weight lost when drawn
    float repeatPreventLasting = 0.5f;  // share of its missing weight not recovered per draw

    static void Reflect(engine::TypeBuilder<WeightPrefabPair>& type);
};

}  // namespace game
