#pragma once

#include "game/core/RandomPrefabGenerator.h"
#include "game/core/WeightPrefabPair.h"

#include <vector>

namespace game {

// Draws by weight with repeat prevention: a drawn entry loses part of its weight,
// and every entry wins back part of what it is missing with each draw. An entry
// whose template answers that it cannot be selected now gets no chance.
class RandomPrefabsContainer final : public RandomPrefabGenerator {
public:
    std::vector<WeightPrefabPair> prefabsPool;  // must not be empty
    // The current weight of each pool entry; built on first use, never saved.
    std::vector<float> actualWeights;

    void Reset() override;
    // None only for an empty pool. When no entry can be selected, the first is returned.
    engine::Ref<engine::GameObject> NextRandom(engine::Random& random, const engine::TrackedObject* context) override;

    // A weight of 0 or less would never be drawn; it becomes 1.
    void OnValidate(engine::AssetValidation& validation) override;

    static void Reflect(engine::TypeBuilder<RandomPrefabsContainer>& type);

protected:
    std::shared_ptr<RandomPrefabGenerator> Clone() const override;

private:
    void InitializeWeights();
    void InitializeWeightIfNot();
    void UpdateWeights();
    std::vector<float> SelectableChances() const;
};

}  // namespace game
