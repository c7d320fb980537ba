/*
 * Turns the ship's entry into a trigger area into an offer of randomly drawn upgrades. The contact
 * starts a routine that waits until no other choice is open, then draws the cards, hands them to
 * the view and starts a second routine that shrinks the root and destroys it.
 */
#include "game/ui/WorldSelectionTrigger.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RandomPrefabGenerator.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/GameGui.h"
#include "game/upgrades/UpgradeObject.h"

#include <algorithm>

namespace game::World {
namespace {

constexpr int kFirstPool = 0;
constexpr int kSecondPool = 1;
// Also the number of upgrades the first two pools supply, so the loop bound and the size of the
// general draw both depend on it.
constexpr int kGeneralPool = 2;

// An empty draw, or an object without an UpgradeObject, adds nothing, so the offer can be smaller
// than the number rolled.
void AddCardOf(const engine::Ref<engine::GameObject>& drawn, std::vector<engine::Ref<UpgradeObject>>& upgrades) {
    if (UpgradeObject* card = drawn ? drawn->GetComponent<UpgradeObject>() : nullptr) upgrades.emplace_back(card);
}

}  // namespace

void WorldSelectionTrigger::OnTriggerEnter(engine::Collider& other) {
    // Only the touching collider's own object is asked, so a collider on another object of the
    // ship does not count.
    if (!other.GetGameObject().GetComponent<PlayerAirplane>()) return;
    GetEngine().Routines().Start(OfferWhenNoChoiceIsOpen(), this);
}

engine::Routine WorldSelectionTrigger::OfferWhenNoChoiceIsOpen() {
    co_await UntilNoChoiceIsOpen();
    const GameGui* gui = RunGui();
    // With no view to show them on, nothing is drawn, yet the area still disappears.
    if (gui && gui->enemyUpgradeViewPanel) gui->enemyUpgradeViewPanel->Show(DrawUpgrades());
    Disappear();
}

// n = 1 draws from the first pool, n = 2 from the first two, and every further
// upgrade from the general pool.
std::vector<engine::Ref<UpgradeObject>> WorldSelectionTrigger::DrawUpgrades() {
    engine::Random& random = GetEngine().GetRandom();
    const int count = random.Range(numOfUpgradeRange.x, numOfUpgradeRange.y + 1);
    std::vector<engine::Ref<UpgradeObject>> upgrades;
    // At most three passes: for a count of 5, the first two draw one card each and the third draws
    // the remaining 5 - 2 = 3 at once. A missing pool's share is not made up by the others.
    for (int i = 0; i < std::min(kGeneralPool + 1, count); ++i) {
        if (i == kFirstPool && firstOptionUpgrades) AddCardOf(firstOptionUpgrades->NextRandom(random, nullptr), upgrades);
        if (i == kSecondPool && secondOptionUpgrades) {
            AddCardOf(secondOptionUpgrades->NextRandom(random, nullptr), upgrades);
        }
        if (i == kGeneralPool && generalUpgrade) {
            for (const auto& drawn : generalUpgrade->NextRandomN(count - kGeneralPool, random, nullptr)) {
                AddCardOf(drawn, upgrades);
            }
        }
    }
    return upgrades;
}

void WorldSelectionTrigger::Disappear() { GetEngine().Routines().Start(ShrinkAway(), this); }

// Time is counted between frames, so the frame of the offer, in which the run was
// paused, adds nothing.
engine::Routine WorldSelectionTrigger::ShrinkAway() {
    double timer = 0;
    // With disappearTime 0.5, a timer of 0.125 gives a scale of 0.75. A time of 0 or less skips
    // the loop, so nothing is divided by zero and the root goes at once.
    while (timer < disappearTime) {
        // Asked again after every wait, since the root may have been destroyed between frames.
        if (!rootGO) co_return;
        const float share = 1 - static_cast<float>(timer / disappearTime);
        rootGO->GetTransform().SetLocalScale(engine::Vec3::One() * share);
        co_await engine::WaitFrame{};
        timer += GetEngine().GetTime().DeltaTime();
    }
    if (rootGO) GetEngine().Destroy(*rootGO);
}

void WorldSelectionTrigger::Reflect(engine::TypeBuilder<WorldSelectionTrigger>& type) {
    type.Name("WorldSelectionTrigger")
        .Base<engine::Behaviour>()
        .Field("numOfUpgradeRange", &WorldSelectionTrigger::numOfUpgradeRange)
        .Field("disappearTime", &WorldSelectionTrigger::disappearTime)
        .Field("rootGO", &WorldSelectionTrigger::rootGO)
        .Field("firstOptionUpgrades", &WorldSelectionTrigger::firstOptionUpgrades)
        .Field("secondOptionUpgrades", &WorldSelectionTrigger::secondOptionUpgrades)
        .Field("generalUpgrade", &WorldSelectionTrigger::generalUpgrade)
        .Operation("Disappear", &WorldSelectionTrigger::Disappear);
}

}  // namespace game::World
