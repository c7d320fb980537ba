#pragma once

#include "game/core/RandomPrefabGenerator.h"

#include <vector>

namespace game {

// Decides first whether a draw yields anything, by a chance that depends on how many
// templates it holds, and caps the runs of results and of empty draws; a yielding
// draw picks uniformly. Templates can be added during a run; the world keeps the
// run's elite-enemy generator of this kind.
class OptionalPrefabGenerator final : public RandomPrefabGenerator {
public:
    // Entry k: the chance of a result while k templates are available; the last
    // entry serves for larger counts. Entry 0 must be 0, as nothing can be picked then.
    std::vector<float> countVersusChance;
    std::vector<engine::Ref<engine::GameObject>> initialAvailablePrefabs;
    int repeatPreventRefNum = 10;  // reference length of the streak caps

    // Set by code: the templates available now (a template may be there twice) and
    // the lengths of the current runs of results and of empty draws.
    std::vector<engine::Ref<engine::GameObject>> availablePrefabs;
    int hasResultCount = 0;
    int noResultCount = 0;

    void Reset() override;
    engine::Ref<engine::GameObject> NextRandom(engine::Random& random, const engine::TrackedObject* context) override;

    // A second add of the same template doubles its share of the pick.
    void AddPrefab(const engine::Ref<engine::GameObject>& prefab);
    bool IsPrefabAvailable(const engine::Ref<engine::GameObject>& prefab) const;

    float HasResultChance() const;
    // Both caps are unlimited (the largest int) when they reach `repeatPreventRefNum`.
    int MaxHasResultCount() const;
    int MaxNoResultCount() const;

    static void Reflect(engine::TypeBuilder<OptionalPrefabGenerator>& type);

protected:
    std::shared_ptr<RandomPrefabGenerator> Clone() const override;

private:
    int StreakCap(float chance) const;
};

}  // namespace game
