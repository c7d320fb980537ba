/*
 * Draws in two stages: first whether there is a result at all, then which available template it
 * is. The chance and both streak caps are worked out anew at each draw from the number of
 * available templates, so adding one shifts them at once while the current streak goes on. Reset
 * must run before the first draw, since it fills the available list from the configured one.
 */
#include "game/core/OptionalPrefabGenerator.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void OptionalPrefabGenerator::Reset() {
    hasResultCount = 0;
    noResultCount = 0;
    // Templates added during the last run are dropped here.
    availablePrefabs = initialAvailablePrefabs;
}

// A yielding draw needs a template to pick; with none available it yields nothing,
// as a chance list whose first entry is 0 would have decided anyway.
engine::Ref<engine::GameObject> OptionalPrefabGenerator::NextRandom(engine::Random& random,
                                                                    const engine::TrackedObject* /*context*/) {
    const float drawn = random.Value();
    // The cap on results outranks the forced result. At a chance of 0.3 and a reference of 10 the
    // caps are 3 and 7: a fourth result in a row is refused, and after seven empty draws the
    // eighth must yield.
    const bool yields = hasResultCount < MaxHasResultCount() &&
                        (drawn < HasResultChance() || noResultCount >= MaxNoResultCount()) &&
                        !availablePrefabs.empty();
    if (!yields) {
        hasResultCount = 0;
        ++noResultCount;
        return nullptr;
    }
    ++hasResultCount;
    noResultCount = 0;
    return availablePrefabs[static_cast<std::size_t>(random.Range(0, static_cast<int>(availablePrefabs.size())))];
}

void OptionalPrefabGenerator::AddPrefab(const engine::Ref<engine::GameObject>& prefab) {
    availablePrefabs.push_back(prefab);
}

bool OptionalPrefabGenerator::IsPrefabAvailable(const engine::Ref<engine::GameObject>& prefab) const {
    return std::find(availablePrefabs.begin(), availablePrefabs.end(), prefab) != availablePrefabs.end();
}

// An empty chance list gives no result rather than reading before the list.
float OptionalPrefabGenerator::HasResultChance() const {
    if (countVersusChance.empty()) return 0;
    const std::size_t last = countVersusChance.size() - 1;
    // With three entries and five templates available, entry 2 is used.
    return countVersusChance[std::min(availablePrefabs.size(), last)];
}

int OptionalPrefabGenerator::MaxHasResultCount() const { return StreakCap(HasResultChance()); }

int OptionalPrefabGenerator::MaxNoResultCount() const { return StreakCap(1 - HasResultChance()); }

// Rounds half to even, the default rounding mode.
int OptionalPrefabGenerator::StreakCap(float chance) const {
    // At a reference of 10, a chance of 0.96 gives 9.6, rounded to 10 and so unlimited, while the
    // opposite chance of 0.04 rounds to a cap of 0.
    const int cap = static_cast<int>(std::nearbyint(chance * static_cast<float>(repeatPreventRefNum)));
    return cap >= repeatPreventRefNum ? std::numeric_limits<int>::max() : cap;
}

// The streaks are copied too, so the copy continues where this generator stands.
std::shared_ptr<RandomPrefabGenerator> OptionalPrefabGenerator::Clone() const {
    auto copy = std::make_shared<OptionalPrefabGenerator>();
    copy->countVersusChance = countVersusChance;
    copy->initialAvailablePrefabs = initialAvailablePrefabs;
    copy->repeatPreventRefNum = repeatPreventRefNum;
    copy->availablePrefabs = availablePrefabs;
    copy->hasResultCount = hasResultCount;
    copy->noResultCount = noResultCount;
    return copy;
}

void OptionalPrefabGenerator::Reflect(engine::TypeBuilder<OptionalPrefabGenerator>& type) {
    type.Name("OptionalPrefabGenerator")
        .Base<RandomPrefabGenerator>()
        .Catalogue("OrvUtils/RandomPrefabGeneration/OptionalPrefabGenerator")
        .Field("countVersusChance", &OptionalPrefabGenerator::countVersusChance)
        .Field("initialAvailablePrefabs", &OptionalPrefabGenerator::initialAvailablePrefabs)
        .Field("repeatPreventRefNum", &OptionalPrefabGenerator::repeatPreventRefNum);
}

}  // namespace game
