/*
 * Picks templates by weight and makes recent picks less likely to repeat. Each draw turns the
 * current weights into chances, picks an index, lets the weights recover toward their configured
 * values and then lowers the picked one. The current weights run parallel to the pool, entry by
 * entry, so their sizes must match before a draw reads them.
 */
#include "game/core/RandomPrefabsContainer.h"

#include "engine/core/AssetValidation.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/IOptionalPrefab.h"
#include "game/core/MathUtils.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }
float Clamp01(float share) { return std::clamp(share, 0.0f, 1.0f); }

bool CanSelect(const engine::Ref<engine::GameObject>& prefab) {
    // An entry without a template stays in the draw, so its weight acts as the chance of drawing
    // nothing.
    if (!prefab) return true;
    const IOptionalPrefab* optional = prefab->GetComponent<IOptionalPrefab>();
    return !optional || optional->CanSelect();
}

}  // namespace

void RandomPrefabsContainer::Reset() { InitializeWeights(); }

engine::Ref<engine::GameObject> RandomPrefabsContainer::NextRandom(engine::Random& random,
                                                                   const engine::TrackedObject* /*context*/) {
    if (prefabsPool.empty()) return nullptr;
    InitializeWeightIfNot();
    const auto drawn = static_cast<std::size_t>(OrvUtils::MathUtils::IndexByChance(SelectableChances(), random));
    // Recovery comes first, so the lowering of the picked entry takes full effect on the next
    // draw. With weight 4 and a factor of 0.75, a full weight drops to 1; with a lasting value of
    // 0.5, it is back at 2.5 after the next draw if another entry is picked.
    UpdateWeights();
    actualWeights[drawn] = Lerp(actualWeights[drawn], 0, Clamp01(prefabsPool[drawn].repeatPreventFactor));
    return prefabsPool[drawn].prefab;
}

// The current weights themselves stay as they are: an unselectable entry keeps recovering.
std::vector<float> RandomPrefabsContainer::SelectableChances() const {
    std::vector<float> chances = actualWeights;
    for (std::size_t i = 0; i < prefabsPool.size(); ++i) {
        if (!CanSelect(prefabsPool[i].prefab)) chances[i] = 0;
    }
    return chances;
}

void RandomPrefabsContainer::InitializeWeights() {
    actualWeights.clear();
    for (const WeightPrefabPair& entry : prefabsPool) actualWeights.push_back(entry.weight);
}

void RandomPrefabsContainer::InitializeWeightIfNot() {
    // Covers a first draw made without Reset and a pool whose size has changed. New weights in a
    // pool of the same size are not noticed here.
    if (actualWeights.size() != prefabsPool.size()) InitializeWeights();
}

void RandomPrefabsContainer::UpdateWeights() {
    for (std::size_t i = 0; i < prefabsPool.size(); ++i) {
        const WeightPrefabPair& entry = prefabsPool[i];
        // A lasting value of 1 blocks recovery altogether, and 0 restores the configured weight in
        // one step.
        actualWeights[i] = Lerp(actualWeights[i], entry.weight, Clamp01(1 - entry.repeatPreventLasting));
    }
}

void RandomPrefabsContainer::OnValidate(engine::AssetValidation& validation) {
    if (prefabsPool.empty()) validation.Warn("/prefabsPool", "the pool is empty, so every draw yields nothing");
    for (std::size_t i = 0; i < prefabsPool.size(); ++i) {
        WeightPrefabPair& entry = prefabsPool[i];
        if (entry.weight > 0) continue;
        validation.Warn(fmt::format("/prefabsPool/{}/weight", i),
                        fmt::format("expected a weight above 0, found {}; 1 is used", entry.weight));
        // The weight is replaced after the warning is built, so the message shows the value found.
        entry.weight = 1;
    }
}

std::shared_ptr<RandomPrefabGenerator> RandomPrefabsContainer::Clone() const {
    auto copy = std::make_shared<RandomPrefabsContainer>();
    copy->prefabsPool = prefabsPool;
    // The copy keeps the current suppression of recent picks; later draws from either one leave
    // the other's weights alone.
    copy->actualWeights = actualWeights;
    return copy;
}

void RandomPrefabsContainer::Reflect(engine::TypeBuilder<RandomPrefabsContainer>& type) {
    type.Name("RandomPrefabsContainer")
        .Base<RandomPrefabGenerator>()
        .Catalogue("OrvUtils/RandomPrefabGeneration/SimpleRandomSelector")
        .Field("prefabsPool", &RandomPrefabsContainer::prefabsPool);
}

}  // namespace game
