#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/GameWorldNumerics.h"
#include "game/core/RoundSectionOptions.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class OptionalPrefabGenerator;
class RandomPrefabGenerator;
class Section;

// The run's scrolling level: a column of sections under one moving root, moved
// down every frame, topped up as sections leave the loading area, with every
// `sectionsPerRound`-th section a boss section. Also holds the run-wide pause and
// scroll switches, the enemy numerics and the generators the run draws from.
class GameWorld final : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> moveRoot;
    engine::Ref<engine::Transform> backgroundRoot;
    std::vector<std::shared_ptr<RandomPrefabGenerator>> prefabGeneratorsToInit;
    std::shared_ptr<RandomPrefabGenerator> playerUpgradesContainer;
    std::shared_ptr<OptionalPrefabGenerator> eliteEnemyGenerator;
    int activeSectionNumber = 3;
    int sectionsPerRound = 3;  // at least 1; less is reported and counts as 1
    std::vector<RoundSectionOptions> sectionPrefabSettings;
    std::vector<engine::Ref<Section>> bossSectionPrefabs;
    std::vector<engine::Ref<Section>> initialSections;  // already in the scene, bottom first
    engine::Ref<engine::GameObject> backgroundPrefab;
    float backgroundHeight = 20;
    engine::Ref<engine::Transform> backgroundCurrent;  // the topmost tile
    engine::Event<float> scrolled;                     // each frame's scroll step, while it moves

    // Called once by the run root while it opens the run: stacks the first sections
    // and gives the generators fresh state.
    void Init();

    // The pause of an open choice.
    bool Paused() const { return paused_; }
    // Pausing stops all scaled time, not only the scrolling.
    void SetPaused(bool paused);
    // The player's own pause (the pause panel). It holds time on top of a choice's pause, so a
    // choice open under it stays open and time stays stopped until both have ended.
    bool PlayerPaused() const { return playerPaused_; }
    void SetPlayerPaused(bool paused);
    // A tip just shown holds time for a moment, so that the player reads it before play goes on.
    bool TipHeld() const { return tipHeld_; }
    void SetTipHeld(bool held);
    bool TimeStopped() const { return paused_ || playerPaused_ || tipHeld_; }
    bool IsMovingRoot() const { return isMovingRoot_; }
    void SetIsMovingRoot(bool moving) { isMovingRoot_ = moving; }

    OptionalPrefabGenerator* EliteEnemyGenerator() const { return eliteEnemyGenerator.get(); }
    // None once the section's object is gone.
    Section* CurrentSection() const { return currentSection_.Get(); }
    int CurrentSectionNumber() const { return currentSectionNumber_; }
    int TotalSectionCount() const { return totalSectionCount_; }
    // Round of the section entered last; 1 before any is entered.
    int CurrentRound() const { return RoundOf(currentSectionNumber_); }
    // Round of the section placed last.
    int TotalSpawnedRound() const { return RoundOf(totalSectionCount_); }
    GameWorldNumerics& WorldNumerics() { return worldNumerics_; }
    const GameWorldNumerics& WorldNumerics() const { return worldNumerics_; }
    // The live sections, lowest first.
    std::span<const engine::Ref<Section>> ActiveSections() const { return activeSections_; }

    void EnterNewSection(Section& section);

    void OnUpdate() override;

    static void Reflect(engine::TypeBuilder<GameWorld>& type);

private:
    // Less than one section per round would divide by zero; it counts as one.
    int SectionsPerRound() const { return std::max(sectionsPerRound, 1); }
    int RoundOf(int sectionNumber) const { return (sectionNumber - 1) / SectionsPerRound() + 1; }
    void InitSection(Section& section);
    void RemoveSection(const engine::Ref<Section>& section);
    void SpawnNextSection();
    Section* GetNormalSectionPrefab();
    Section* RandomSectionOf(std::span<const engine::Ref<Section>> prefabs);
    void SpawnBackgroundIfNeeded();
    void ApplyTimeScale();

    std::vector<engine::Ref<Section>> activeSections_;
    engine::Ref<engine::Transform> backgroundPrev_;
    bool paused_ = false;
    bool playerPaused_ = false;
    bool tipHeld_ = false;
    bool isMovingRoot_ = true;
    engine::Ref<Section> currentSection_;
    int currentSectionNumber_ = 0;
    int totalSectionCount_ = 0;
    GameWorldNumerics worldNumerics_;
};

}  // namespace game
