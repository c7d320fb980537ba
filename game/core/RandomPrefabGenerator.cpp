/*
 * Supplies what generators share: repeated draws built on the single draw, and copies that keep
 * the name.
 */
#include "game/core/RandomPrefabGenerator.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

// Each draw advances the generator's state, and empty draws stay in the list as none. A number of
// 0 or less gives an empty list.
std::vector<engine::Ref<engine::GameObject>> RandomPrefabGenerator::NextRandomN(
    int number, engine::Random& random, const engine::TrackedObject* /*context*/) {
    std::vector<engine::Ref<engine::GameObject>> templates;
    for (int i = 0; i < number; ++i) templates.push_back(NextRandom(random, nullptr));
    return templates;
}

std::shared_ptr<RandomPrefabGenerator> RandomPrefabGenerator::CreateInstance() const {
    std::shared_ptr<RandomPrefabGenerator> copy = Clone();
    copy->SetName(GetName());
    return copy;
}

void RandomPrefabGenerator::Reflect(engine::TypeBuilder<RandomPrefabGenerator>& type) {
    type.Name("RandomPrefabGenerator").Base<engine::Asset>();
}

}  // namespace game
