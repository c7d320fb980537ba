/*
 * Places choice triggers over the ship, lets one frame of physics set them off, and follows the
 * offer through the view to the cards applied. A trigger draws a count from its range, takes cards
 * from its pools and opens the shared view, which pauses the run until Confirm is pressed. In
 * between, upgrades can be struck out for anti-matter and are then left out when the view applies
 * the rest. Tests therefore go in a fixed order: make a trigger, fly one frame, act on the view,
 * confirm, and only then let time run again.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/ui/Button.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/WorldSelectionTrigger.h"
#include "tests/game/ui/ChoiceFixture.h"

#include <set>
#include <string>
#include <vector>

namespace game::test {
namespace {

using game::World::WorldSelectionTrigger;

// Object paths in the shipped scene; the slot helpers below build on the first, so a renamed panel
// is changed in these two lines.
constexpr const char* kView = "ChoicePanels/EnemyUpgradeView";
constexpr const char* kConfirm = "ChoicePanels/EnemyUpgradeView/Confirm";

std::string SlotPath(int slot) { return std::string(kView) + "/Slot" + std::to_string(slot); }
std::string StrikeOutPath(int slot) { return SlotPath(slot) + "/StrikeOut"; }
std::string CrossPath(int slot) { return SlotPath(slot) + "/Cross"; }

// World-choice triggers made over the ship of the shipped game, drawing from
// scripted pools: F from the first, S from the second, G1, G2, ... from the general one.
class WorldSelectionTriggerTest : public ChoiceFixture {
protected:
    // The gate is centred on the ship, so the next physics step counts as an entry. Equal bounds
    // fix the number of upgrades, and the prefix keeps the cards of two triggers apart: "Next"
    // gives NextF, NextS and so on. The returned reference belongs to an object that removes
    // itself after use, so a test that runs past that point must hold a Ref instead.
    WorldSelectionTrigger& Trigger(int fewest, int most, const std::string& prefix = "") {
        engine::GameObject& gate = game.engine.CreateObject(prefix + "Gate");
        gate.SetLayer(*game.engine.Settings().LayerIndex("Trigger"));
        gate.GetTransform().SetPosition(Ship().GetTransform().Position());
        gate.AddComponent<engine::BoxCollider>();
        gate.GetComponent<engine::BoxCollider>()->SetTrigger(true);
        gate.GetComponent<engine::BoxCollider>()->SetSize({6, 1});
        auto& trigger = gate.AddComponent<WorldSelectionTrigger>();
        trigger.numOfUpgradeRange = {fewest, most};
        // The gate is its own root, so the shrinking and the final removal can be observed on the
        // gate.
        trigger.rootGO = gate;
        trigger.firstOptionUpgrades = Generator({(prefix + "F").c_str()});
        trigger.secondOptionUpgrades = Generator({(prefix + "S").c_str()});
        trigger.generalUpgrade = Generator({(prefix + "G1").c_str(), (prefix + "G2").c_str(), (prefix + "G3").c_str()});
        return trigger;
    }
    // One frame of running time: the fixed step in which the ship meets what is over it.
    void Fly() { game.RunFrames(1); }

    EnemyUpgradeViewPanel& View() { return *game.Find<EnemyUpgradeViewPanel>(kView); }
    // Joins the cards of the visible slots from left to right. It can see no further than three
    // slots, so larger offers are counted through View().Upgrades().
    std::vector<std::string> Offer() {
        std::vector<std::string> names;
        for (int slot = 0; slot < 3; ++slot) {
            if (!IsShown(SlotPath(slot))) continue;
            for (const std::string& card : CardsUnder(SlotPath(slot))) names.push_back(card);
        }
        return names;
    }
    // A hidden button counts as unusable, and being shown is tested first, so the button is looked
    // up only when it is on screen.
    bool CanStrikeOut(int slot) {
        return IsShown(StrikeOutPath(slot)) && game.Find<engine::Button>(StrikeOutPath(slot))->IsInteractable();
    }
};

TEST_F(WorldSelectionTriggerTest, TheCountDrawnDecidesWhichPoolsTheOfferComesFrom) {
    struct Case {
        int fewest;
        int most;
        std::vector<std::string> offer;
    };
    // With fewest equal to most the draw is certain: 2 takes one card from the first pool and one
    // from the second, and 3 adds one from the general pool. A count of 0 still opens the view and
    // pauses, and needs a Confirm to go on.
    const Case cases[] = {
        {1, 1, {"F"}},
        {2, 2, {"F", "S"}},
        {3, 3, {"F", "S", "G1"}},
        {0, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.most);
        engine::Ref<WorldSelectionTrigger> trigger = Trigger(test.fewest, test.most);
        Fly();

        EXPECT_TRUE(IsShown(kView));
        EXPECT_TRUE(RunIsPaused());
        EXPECT_EQ(Offer(), test.offer);
        Press(kConfirm);
        EXPECT_EQ(applied, test.offer);
        EXPECT_FALSE(IsShown(kView));
        // The record and the old gate are cleared and a frame is run before the next round, so
        // that each round sees only its own trigger and its own cards.
        applied.clear();
        game.engine.Destroy(trigger->GetGameObject());
        Fly();
    }
}

TEST_F(WorldSelectionTriggerTest, FourUpgradesTakeTwoFromTheGeneralPool) {
    WorldSelectionTrigger& trigger = Trigger(4, 4);
    Fly();
    // The view has three slots; the fourth upgrade is still offered and applied.
    EXPECT_EQ(View().Upgrades().size(), 4u);
    // The general pool hands its cards out in order, so getting G3 next proves that exactly G1 and
    // G2 were taken.
    EXPECT_EQ(trigger.generalUpgrade->NextRandom(game.engine.GetRandom(), nullptr)->GetName(), "G3");
    Press(kConfirm);
    EXPECT_EQ(applied, (std::vector<std::string>{"F", "S", "G1", "G2"}));
}

TEST_F(WorldSelectionTriggerTest, ARangeOfTwoToFourDrawsEachCountInIt) {
    WorldSelectionTrigger& trigger = Trigger(2, 4);
    // The 60 rounds fly 120 frames of 0.02 s, 2.4 s in all, so a time of 1000 keeps the gate in
    // place throughout.
    trigger.disappearTime = 1000;  // stays for every entry
    engine::Transform& gate = trigger.GetTransform();
    const engine::Vec3 overShip = gate.Position();
    // A set is enough because only the occurrence of each count matters. If the three counts are
    // equally likely, 60 draws miss one of them with a chance below one in a billion.
    std::set<std::size_t> counts;
    for (int entry = 0; entry < 60; ++entry) {
        Fly();
        ASSERT_TRUE(IsShown(kView));
        counts.insert(View().Upgrades().size());
        Press(kConfirm);
        // The gate has to leave the ship for a frame and come back, since only a new entry makes a
        // new offer. Confirm comes first because no physics step runs while the view holds the
        // game paused.
        gate.SetPosition(overShip + engine::Vec3{0, 50, 0});
        Fly();
        gate.SetPosition(overShip);
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
}

TEST_F(WorldSelectionTriggerTest, StrikingOutTwoOfThreeWithFiveAntiMatterAppliesOnlyTheThird) {
    Stats().SetAntiMatterCount(5);
    Trigger(3, 3);
    Fly();
    Press(StrikeOutPath(0));
    Press(StrikeOutPath(1));

    // Each strike-out costs one, so 5 becomes 3. A struck slot trades its button for a cross,
    // while the third can still be struck because anti-matter is left.
    EXPECT_EQ(Stats().AntiMatterCount(), 3);
    EXPECT_TRUE(IsShown(CrossPath(0)));
    EXPECT_TRUE(IsShown(CrossPath(1)));
    EXPECT_FALSE(IsShown(CrossPath(2)));
    EXPECT_FALSE(IsShown(StrikeOutPath(0)));
    EXPECT_TRUE(CanStrikeOut(2));
    Press(kConfirm);
    EXPECT_EQ(applied, std::vector<std::string>{"G1"});
    EXPECT_FALSE(World().Paused());
}

TEST_F(WorldSelectionTriggerTest, WithOneAntiMatterOneStrikeOutDisablesTheOthers) {
    Stats().SetAntiMatterCount(1);
    Trigger(3, 3);
    Fly();
    EXPECT_TRUE(CanStrikeOut(1));

    // This spends the only anti-matter, so the buttons of the untouched slots become unusable too.
    // The later press on slot 0 must change nothing, which is why F is still applied along with
    // G1.
    Press(StrikeOutPath(1));
    EXPECT_FALSE(CanStrikeOut(0));
    EXPECT_FALSE(CanStrikeOut(2));
    Press(StrikeOutPath(0));

    EXPECT_EQ(Stats().AntiMatterCount(), 0);
    Press(kConfirm);
    EXPECT_EQ(applied, (std::vector<std::string>{"F", "G1"}));
}

TEST_F(WorldSelectionTriggerTest, AStrikeOutIsNeverPaidWithoutTheAntiMatterNorTwiceForOneUpgrade) {
    Stats().SetAntiMatterCount(1);
    Trigger(2, 2);
    Fly();
    engine::Button& first = *game.Find<engine::Button>(StrikeOutPath(0));
    engine::Button& second = *game.Find<engine::Button>(StrikeOutPath(1));

    // The clicks reach the view without the buttons' own checks.
    first.onClick.Raise();
    // The first click pays for and strikes out upgrade 0. The second meets an upgrade already
    // struck, the third an empty purse, so the count must end at 0 and not below. In the status
    // list false means struck out and true means still to be applied.
    first.onClick.Raise();
    second.onClick.Raise();

    EXPECT_EQ(Stats().AntiMatterCount(), 0);
    EXPECT_EQ(View().UpgradeStatus(), (std::vector<bool>{false, true}));
}

TEST_F(WorldSelectionTriggerTest, AConfirmReachingAClosedViewAppliesNothingMore) {
    Trigger(1, 1);
    Fly();

    Press(kConfirm);
    // Calls the view directly, as the closed panel's button can no longer be pressed; F must not
    // be applied a second time.
    View().Apply();

    EXPECT_EQ(applied, std::vector<std::string>{"F"});
}

TEST_F(WorldSelectionTriggerTest, ANewOfferForgetsTheStrikeOutsOfTheLastOne) {
    // Two are needed: one is spent on the first offer, and the other keeps the last check from
    // failing merely for want of anti-matter.
    Stats().SetAntiMatterCount(2);
    WorldSelectionTrigger& trigger = Trigger(2, 2);
    Fly();
    Press(StrikeOutPath(0));
    Press(kConfirm);
    // Moves the used gate off the ship so that only the new one can be entered. The frame after it
    // lets the physics step notice the departure.
    trigger.GetTransform().SetPosition(Ship().GetTransform().Position() + engine::Vec3{0, 50, 0});
    Fly();
    Trigger(2, 2, "Next");
    Fly();

    EXPECT_EQ(View().UpgradeStatus(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(IsShown(CrossPath(0)));
    EXPECT_TRUE(CanStrikeOut(0));
}

TEST_F(WorldSelectionTriggerTest, TheRootHoldsItsSizeWhileTheViewIsOpenThenShrinksAwayInItsTime) {
    WorldSelectionTrigger& trigger = Trigger(1, 1);
    trigger.disappearTime = 0.5f;
    // The gate is destroyed during this test, so it is followed through a Ref, which turns false,
    // and not through the trigger reference.
    const engine::Ref<engine::GameObject> gate(trigger.GetGameObject());
    Fly();
    game.RunFrames(10);
    EXPECT_EQ(gate->GetTransform().LocalScale(), engine::Vec3::One());

    Press(kConfirm);
    // 13 frames of 0.02 s are 0.26 s, so the scale should be 1 - 0.26 / 0.5 = 0.48. After 24
    // frames, 0.48 s, the gate still exists, and after 26, 0.52 s, it is gone. The frame at
    // exactly 0.50 s is not checked, as rounding could decide it either way.
    game.RunFrames(13);
    ASSERT_TRUE(gate);
    EXPECT_NEAR(gate->GetTransform().LocalScale().x, 1 - 0.26f / 0.5f, 1e-4);
    game.RunFrames(11);
    ASSERT_TRUE(gate);
    game.RunFrames(2);  // 0.52 s after the confirm
    EXPECT_FALSE(gate);
}

TEST_F(WorldSelectionTriggerTest, TwoTriggersEnteredInOneStepOfferOneAfterTheOther) {
    // Both gates lie over the ship, so one physics step enters both, and the view can hold only
    // one offer. The second has to wait for the first Confirm instead of replacing or joining the
    // first offer.
    Trigger(1, 1, "First");
    Trigger(1, 1, "Second");
    Fly();
    EXPECT_EQ(Offer(), std::vector<std::string>{"FirstF"});

    Press(kConfirm);
    EXPECT_EQ(applied, std::vector<std::string>{"FirstF"});
    game.engine.Tick(0);  // the waiting offer comes with the next frame, time standing still or not
    EXPECT_TRUE(RunIsPaused());
    EXPECT_EQ(Offer(), std::vector<std::string>{"SecondF"});

    Press(kConfirm);
    EXPECT_EQ(applied, (std::vector<std::string>{"FirstF", "SecondF"}));
    EXPECT_FALSE(World().Paused());
}

TEST_F(WorldSelectionTriggerTest, OnlyTheShipSetsATriggerOff) {
    WorldSelectionTrigger& trigger = Trigger(1, 1);
    // The gate is moved away from the ship so that the hand-made call with the rock's collider is
    // the only entry it receives.
    trigger.GetTransform().SetPosition({0, 50, 0});
    engine::GameObject& rock = game.engine.CreateObject("Rock");
    engine::CircleCollider& collider = rock.AddComponent<engine::CircleCollider>();

    trigger.OnTriggerEnter(collider);

    EXPECT_FALSE(IsShown(kView));
    EXPECT_FALSE(World().Paused());
}

}  // namespace
}  // namespace game::test
