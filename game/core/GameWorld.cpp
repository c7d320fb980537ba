/*
 * Keeps a run's level scrolling: sections are stacked upward under one moving root, which OnUpdate
 * lowers step by step while background tiles are laid above the view. Init registers the scene's
 * own sections and fills the column; after that, each section's exit event removes it and, if the
 * column is short, requests one more on top. A single running section number decides both the
 * round and whether the next section is a boss section. Three independent holds combine into one
 * time scale, which is 0 while at least one is set.
 */
#include "game/core/GameWorld.h"

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/CameraController.h"
#include "game/core/GameSettings.h"
#include "game/core/OptionalPrefabGenerator.h"
#include "game/core/RandomPrefabGenerator.h"
#include "game/core/RunLookup.h"
#include "game/core/Section.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// How far above the view the background must reach before a new tile is needed.
constexpr float kBackgroundMargin = 5;

}  // namespace

void GameWorld::Init() {
    // This only reports the value. The field stays as it is, and SectionsPerRound() substitutes 1
    // at each use.
    if (sectionsPerRound < 1) {
        GetEngine().GetLog().Error("GameWorld: sectionsPerRound is " + std::to_string(sectionsPerRound) +
                                   ", but a round needs at least 1 section; 1 is used.");
    }
    for (const engine::Ref<Section>& section : initialSections) {
        if (section) InitSection(*section);
        // An empty entry still takes a number, so the boss rhythm follows the entries of the list,
        // not the sections found.
        ++totalSectionCount_;
    }
    while (totalSectionCount_ < activeSectionNumber) SpawnNextSection();
    for (const auto& generator : prefabGeneratorsToInit) {
        if (generator) generator->Reset();
    }
}

void GameWorld::SetPaused(bool paused) {
    paused_ = paused;
    ApplyTimeScale();
}

void GameWorld::SetPlayerPaused(bool paused) {
    playerPaused_ = paused;
    ApplyTimeScale();
}

void GameWorld::SetTipHeld(bool held) {
    tipHeld_ = held;
    ApplyTimeScale();
}

// The scale is worked out from all the holds each time, so releasing one cannot restart time while
// another is still set.
void GameWorld::ApplyTimeScale() { GetEngine().GetTime().SetTimeScale(TimeStopped() ? 0 : 1); }

// Each call counts as the next section in order, so a second call for the same section would push
// CurrentRound ahead. With 3 sections per round, the fourth call starts round 2.
void GameWorld::EnterNewSection(Section& section) {
    currentSection_ = section;
    ++currentSectionNumber_;
}

void GameWorld::OnUpdate() {
    if (TimeStopped() || !isMovingRoot_) return;
    const GameSettings* settings = RunSettings();
    if (!settings || !moveRoot) return;
    float speed = settings->globalSpeed;
    if (const Section* section = currentSection_.Get(); section && section->overrideMoveSpeed) speed = section->speed;
    const float step = speed * static_cast<float>(GetEngine().GetTime().DeltaTime());
    // Listeners get the step before the root moves, so they still see the sections at their old
    // positions. At 0.3 units per second and a frame of 0.02 s, the step is 0.006.
    if (scrolled.HasSubscribers()) scrolled.Raise(step);
    moveRoot->Translate({0, -step, 0});
    SpawnBackgroundIfNeeded();
}

void GameWorld::InitSection(Section& section) {
    // Dead references go first, because the code below dereferences the last entry without a
    // check. If none is left, the new section keeps the position it already has.
    std::erase_if(activeSections_, [](const engine::Ref<Section>& live) { return !live; });
    if (!activeSections_.empty()) {
        const Section& last = *activeSections_.back();
        const engine::Vec3 below = last.GetTransform().Position();
        // Positions are taken as centres, so the distance is half of each height: above a section
        // at y 4 with height 10, one of height 6 goes to 4 + 5 + 3 = 12.
        const float y = below.y + last.GetSize().y / 2 + section.GetSize().y / 2;
        section.GetTransform().SetPosition({below.x, y, below.z});
    }
    // The listener holds references instead of raw pointers, so an exit that arrives after the
    // world is gone does nothing.
    section.exited.AddListener([world = engine::Ref<GameWorld>(this), placed = engine::Ref<Section>(section)] {
        if (world) world->RemoveSection(placed);
    });
    activeSections_.emplace_back(section);
}

void GameWorld::RemoveSection(const engine::Ref<Section>& section) {
    // The entry leaves the column before the size check, so it neither counts toward the target
    // nor serves as the base for the new section.
    std::erase(activeSections_, section);
    if (section) GetEngine().Destroy(section->GetGameObject());
    if (static_cast<int>(activeSections_.size()) < activeSectionNumber) SpawnNextSection();
}

void GameWorld::SpawnNextSection() {
    // The number is taken before anything can fail, so Init's loop ends even when no section can
    // be placed. With 3 sections per round, numbers 3, 6 and 9 are boss sections.
    const int number = ++totalSectionCount_;
    const bool boss = number % SectionsPerRound() == 0;
    const Section* prefab = boss ? RandomSectionOf(bossSectionPrefabs) : GetNormalSectionPrefab();
    if (!prefab) {
        GetEngine().GetLog().Error("GameWorld: no " + std::string(boss ? "boss section" : "section") +
                                   " template to place as section " + std::to_string(number) + ".");
        return;
    }
    if (!moveRoot) {
        GetEngine().GetLog().Error("GameWorld: no moveRoot to place section " + std::to_string(number) + " under.");
        return;
    }
    InitSection(GetEngine().Instantiate(*prefab, *moveRoot));
}

Section* GameWorld::GetNormalSectionPrefab() {
    if (sectionPrefabSettings.empty()) return nullptr;
    // SpawnNextSection has already raised the count, so this is the round of the section about to
    // be placed.
    const int round = RoundOf(totalSectionCount_);
    // The first entry whose limit reaches the round wins, so the list needs ascending limits. With
    // limits 2 and 5, round 3 uses the second entry, and round 6, past both, falls back to the
    // last.
    const auto options = std::find_if(sectionPrefabSettings.begin(), sectionPrefabSettings.end(),
                                      [round](const RoundSectionOptions& o) { return o.maxRoundNumber >= round; });
    return RandomSectionOf(options != sectionPrefabSettings.end() ? options->sectionPrefabs
                                                                  : sectionPrefabSettings.back().sectionPrefabs);
}

Section* GameWorld::RandomSectionOf(std::span<const engine::Ref<Section>> prefabs) {
    if (prefabs.empty()) return nullptr;
    // The picked reference may itself be none; SpawnNextSection then reports a missing template,
    // as it does for an empty list.
    return prefabs[static_cast<std::size_t>(GetEngine().GetRandom().Range(0, static_cast<int>(prefabs.size())))].Get();
}

// At most one tile per frame, and only the current tile and the one below it live.
void GameWorld::SpawnBackgroundIfNeeded() {
    const engine::Transform* current = backgroundCurrent.Get();
    const engine::Camera* camera = RunCamera();
    if (!current || !camera || !backgroundPrefab || !backgroundRoot) return;
    const float top = current->Position().y + backgroundHeight * 0.5f;
    // The view covers the same rectangle when it is flipped.
    const float limit = camera->GetTransform().Position().y + std::fabs(camera->OrthographicSize()) + kBackgroundMargin;
    // With the camera at y 0, a half height of 5 and the margin of 5, the limit is 10. A tile of
    // height 20 centred at 0 just reaches it; at -1 its top is 9, and the next tile goes to 19.
    if (top >= limit) return;
    engine::GameObject& tile = GetEngine().Instantiate(*backgroundPrefab, *backgroundRoot);
    const engine::Vec3 below = current->Position();
    tile.GetTransform().SetPosition({below.x, below.y + backgroundHeight, below.z});
    // The old tile must go before the references shift, or the tile just built upon would be
    // destroyed instead. At the first spawn there is no previous tile.
    if (backgroundPrev_) GetEngine().Destroy(backgroundPrev_->GetGameObject());
    backgroundPrev_ = backgroundCurrent;
    backgroundCurrent = tile.GetTransform();
}

// Paused is registered through its setter, so a change made by name also updates the time scale.
void GameWorld::Reflect(engine::TypeBuilder<GameWorld>& type) {
    type.Name("GameWorld")
        .Base<engine::Behaviour>()
        .Field("moveRoot", &GameWorld::moveRoot)
        .Field("backgroundRoot", &GameWorld::backgroundRoot)
        .Field("prefabGeneratorsToInit", &GameWorld::prefabGeneratorsToInit)
        .Field("playerUpgradesContainer", &GameWorld::playerUpgradesContainer)
        .Field("eliteEnemyGenerator", &GameWorld::eliteEnemyGenerator)
        .Field("activeSectionNumber", &GameWorld::activeSectionNumber)
        .Field("sectionsPerRound", &GameWorld::sectionsPerRound)
        .Field("sectionPrefabSettings", &GameWorld::sectionPrefabSettings)
        .Field("bossSectionPrefabs", &GameWorld::bossSectionPrefabs)
        .Field("initialSections", &GameWorld::initialSections)
        .Field("backgroundPrefab", &GameWorld::backgroundPrefab)
        .Field("backgroundHeight", &GameWorld::backgroundHeight)
        .Field("backgroundCurrent", &GameWorld::backgroundCurrent)
        .Property(
            "Paused", [](const GameWorld& self) { return self.Paused(); },
            [](GameWorld& self, bool paused) { self.SetPaused(paused); })
        .Property(
            "IsMovingRoot", [](const GameWorld& self) { return self.IsMovingRoot(); },
            [](GameWorld& self, bool moving) { self.SetIsMovingRoot(moving); })
        .Property("CurrentSection", [](const GameWorld& self) { return engine::Ref<Section>(self.CurrentSection()); })
        .Property("CurrentSectionNumber", [](const GameWorld& self) { return self.CurrentSectionNumber(); })
        .Property("CurrentRound", [](const GameWorld& self) { return self.CurrentRound(); })
        .Property("TotalSpawnedRound", [](const GameWorld& self) { return self.TotalSpawnedRound(); })
        .Property("TotalSectionCount", [](const GameWorld& self) { return self.TotalSectionCount(); });
}

}  // namespace game
