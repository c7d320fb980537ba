#pragma once

#include "engine/core/Event.h"

namespace game {

class IUpgrade;

// The numbers of one run. The ship owns it, so every run starts from zero. Every
// event is raised after the numbers it reports have changed.
class PlayerStats {
public:
    engine::Event<int> levelIncreased;  // levels gained by one AddExperience
    engine::Event<> levelResolved;
    engine::Event<> bossDestroyed;
    engine::Event<int> antiMatterCountChanged;  // the signed change

    // World units scrolled in this run; the run root adds each of the world's scroll steps.
    float TraveledDistance() const { return traveledDistance_; }
    void SetTraveledDistance(float distance) { traveledDistance_ = distance; }
    // Each ordinary enemy adds its own kill.
    int DestroyedEnemies() const { return destroyedEnemies_; }
    void SetDestroyedEnemies(int count) { destroyedEnemies_ = count; }
    int DestroyedBosses() const { return destroyedBosses_; }
    int Level() const { return level_; }
    // Levels already turned into upgrades; Level - ResolvedLevel are pending.
    int ResolvedLevel() const { return resolvedLevel_; }
    int ExperienceThisLevel() const { return experienceThisLevel_; }
    int AntiMatterCount() const { return antiMatterCount_; }
    int Score() const;

    // Every level gained by one call is measured against the threshold of the
    // level held before it.
    void AddExperience(int rawExpToAdd);
    // Applies the chosen card to the current run (which refreshes the display), then
    // counts the level as resolved; nothing checks that one is pending. Outside a run
    // there is nothing to apply the card to, and the level is only counted.
    void ResolveLevel(const IUpgrade& upgrade);
    void OnBossDestroyed();
    void SetAntiMatterCount(int count);
    // No floor: spenders check the balance first.
    void ChangeAntiMatterCount(int delta);

private:
    float traveledDistance_ = 0;
    int destroyedBosses_ = 0;
    int level_ = 0;
    int resolvedLevel_ = 0;
    int experienceThisLevel_ = 0;
    int destroyedEnemies_ = 0;
    int antiMatterCount_ = 0;
};

}  // namespace game
