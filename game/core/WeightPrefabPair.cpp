/*
 * Registers a pool entry's weight, template and two repeat prevention shares by name, without
 * checking their values here.
 */
#include "game/core/WeightPrefabPair.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void WeightPrefabPair::Reflect(engine::TypeBuilder<WeightPrefabPair>& type) {
    type.Name("WeightPrefabPair")
        .Field("weight", &WeightPrefabPair::weight)
        .Field("prefab", &WeightPrefabPair::prefab)
        .Field("repeatPreventFactor", &WeightPrefabPair::repeatPreventFactor)
        .Field("repeatPreventLasting", &WeightPrefabPair::repeatPreventLasting);
}

}  // namespace game
