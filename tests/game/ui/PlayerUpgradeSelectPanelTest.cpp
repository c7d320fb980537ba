/*
 * Opens the level-up panel, presses its buttons and checks the offer, the reroll price, the
 * pending levels and the pause. The set-up replaces the card generator and the experience grant
 * first, so each offer is known by name and whatever gets applied can be read from the applied
 * list. Most tests gain levels or set the anti-matter balance before opening the panel, then read
 * the slots, the labels and the player's stats. A last fixture runs the same panel with its
 * shipped cards and grant.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PlayerUpgradeSelectPanel.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "tests/game/ui/ChoiceFixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

constexpr const char* kPanel = "ChoicePanels/LevelUpPanel";
constexpr const char* kReRoll = "ChoicePanels/LevelUpPanel/ReRoll";
constexpr const char* kNoUpgrade = "ChoicePanels/LevelUpPanel/NoUpgrade";
// The order matters: a position in this list is the slot's index, so kSlots[1] holds the second
// card of an offer.
const std::vector<std::string> kSlots = {"ChoicePanels/LevelUpPanel/Slot0", "ChoicePanels/LevelUpPanel/Slot1",
                                         "ChoicePanels/LevelUpPanel/Slot2"};

// The shipped level-up panel drawing from a scripted generator: the first offer
// is A, B, C, the first reroll D, E, F, and so on.
class PlayerUpgradeSelectPanelTest : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        // Nine names are enough for the opening offer and two rerolls of three cards each. A test
        // that draws more often needs a longer list.
        World().playerUpgradesContainer = Generator({"A", "B", "C", "D", "E", "F", "G", "H", "I"});
        Panel().addExpModifier = std::make_shared<RecordingModifier>("experience", applied);
    }

    PlayerUpgradeSelectPanel& Panel() { return *game.Find<PlayerUpgradeSelectPanel>(kPanel); }
    // Joins the cards of all slots in slot order. A card left behind by an earlier offer would
    // lengthen the list, so comparing it with three names also checks that a reroll clears the
    // slots.
    std::vector<std::string> Offer() {
        std::vector<std::string> names;
        for (const std::string& slot : kSlots) {
            for (const std::string& card : CardsUnder(slot)) names.push_back(card);
        }
        return names;
    }
    std::string PriceLabel() { return game.Find<engine::Text>(std::string(kReRoll) + "/Cost")->GetText(); }
    bool CanReRoll() { return game.Find<engine::Button>(kReRoll)->IsInteractable(); }
    // Adds one point at a time and stops as soon as the target level is reached, so it needs no
    // knowledge of how much experience a level takes. The target is fixed before the loop; 0 adds
    // nothing.
    void GainLevels(int levels) {
        const int target = Stats().Level() + levels;
        while (Stats().Level() < target) Stats().AddExperience(1);
    }
};

TEST_F(PlayerUpgradeSelectPanelTest, OpeningPausesTheRunAndShowsOneOfferedCardPerSlot) {
    EXPECT_FALSE(IsShown(kPanel));

    Panel().OpenAndInit();

    EXPECT_TRUE(IsShown(kPanel));
    EXPECT_TRUE(RunIsPaused());
    EXPECT_EQ(Offer(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(CardsUnder(kSlots[1]), std::vector<std::string>{"B"});
}

TEST_F(PlayerUpgradeSelectPanelTest, WithoutAntiMatterTheRerollShowsItsPriceAndTakesNoPress) {
    Stats().SetAntiMatterCount(0);
    Panel().OpenAndInit();

    EXPECT_EQ(PriceLabel(), "-1");
    EXPECT_FALSE(CanReRoll());
    Press(kReRoll);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(Stats().AntiMatterCount(), 0);
}

// The price doubles from 1: a balance of 3 pays 1 and leaves 2, then pays 2 and leaves 0. A
// balance equal to the price still covers it. The next price of 4 is not covered, so the third
// press changes nothing.
TEST_F(PlayerUpgradeSelectPanelTest, RerollsCostOneThenTwoUntilTheBalanceNoLongerCoversThePrice) {
    Stats().SetAntiMatterCount(3);
    Panel().OpenAndInit();
    EXPECT_TRUE(CanReRoll());

    Press(kReRoll);
    EXPECT_EQ(Stats().AntiMatterCount(), 2);
    EXPECT_EQ(PriceLabel(), "-2");
    EXPECT_EQ(Offer(), (std::vector<std::string>{"D", "E", "F"}));
    EXPECT_TRUE(CanReRoll());

    Press(kReRoll);
    EXPECT_EQ(Stats().AntiMatterCount(), 0);
    EXPECT_EQ(PriceLabel(), "-4");
    EXPECT_EQ(Offer(), (std::vector<std::string>{"G", "H", "I"}));
    EXPECT_FALSE(CanReRoll());

    Press(kReRoll);
    EXPECT_EQ(Stats().AntiMatterCount(), 0);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"G", "H", "I"}));
    EXPECT_TRUE(RunIsPaused());
}

// Goes past the button, whose disabled state would otherwise stop the press, to test the check in
// ReRoll itself. From 2 the first reroll leaves 1; the refused second one must keep the balance,
// the price and the offer.
TEST_F(PlayerUpgradeSelectPanelTest, ARerollCalledDirectlyIsNotPaidFromABalanceThatDoesNotCoverIt) {
    Stats().SetAntiMatterCount(2);
    Panel().OpenAndInit();
    Panel().ReRoll();
    ASSERT_EQ(Stats().AntiMatterCount(), 1);

    Panel().ReRoll();  // the price is 2 now

    EXPECT_EQ(Stats().AntiMatterCount(), 1);
    EXPECT_EQ(Panel().CurrentReRollCost(), 2);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"D", "E", "F"}));
}

TEST_F(PlayerUpgradeSelectPanelTest, ReopeningStartsThePriceAtOneWithAFreshOffer) {
    GainLevels(2);
    Stats().SetAntiMatterCount(5);
    Panel().OpenAndInit();
    Press(kReRoll);
    Press(kSlots[0]);
    // Stops the test if the panel is still open, because opening an open panel keeps its old offer
    // and price and the checks below would then mean nothing.
    ASSERT_FALSE(IsShown(kPanel));

    Panel().OpenAndInit();

    EXPECT_EQ(PriceLabel(), "-1");
    EXPECT_EQ(Panel().CurrentReRollCost(), 1);
    EXPECT_EQ(Offer(), (std::vector<std::string>{"G", "H", "I"}));
}

TEST_F(PlayerUpgradeSelectPanelTest, OpeningAnOpenPanelAgainKeepsItsOfferAndPrice) {
    Stats().SetAntiMatterCount(1);
    Panel().OpenAndInit();
    Press(kReRoll);

    Panel().OpenAndInit();

    EXPECT_EQ(Offer(), (std::vector<std::string>{"D", "E", "F"}));
    EXPECT_EQ(PriceLabel(), "-2");
}

// Level() counts the levels gained and ResolvedLevel() those already answered with a card. After
// one card they stand at 2 and 1, and the run resumes although a level is still pending.
TEST_F(PlayerUpgradeSelectPanelTest, TakingACardWithTwoLevelsPendingResolvesOneAndResumesTheRun) {
    GainLevels(2);
    Panel().OpenAndInit();

    Press(kSlots[1]);

    EXPECT_EQ(applied, std::vector<std::string>{"B"});
    EXPECT_EQ(Stats().ResolvedLevel(), 1);
    EXPECT_EQ(Stats().Level(), 2);
    EXPECT_FALSE(IsShown(kPanel));
    EXPECT_FALSE(World().Paused());
    EXPECT_EQ(game.engine.GetTime().TimeScale(), 1);
}

TEST_F(PlayerUpgradeSelectPanelTest, TheCardTakenIsTheOneOnOfferInItsSlotAfterTheLastReroll) {
    GainLevels(1);
    Stats().SetAntiMatterCount(1);
    Panel().OpenAndInit();
    Press(kReRoll);

    Press(kSlots[2]);

    EXPECT_EQ(applied, std::vector<std::string>{"F"});
}

TEST_F(PlayerUpgradeSelectPanelTest, ASecondClickOnAClosingPanelTakesNothing) {
    GainLevels(2);
    Panel().OpenAndInit();
    // Raising the list's event directly bypasses the buttons. Two levels are pending, so the
    // second click is not refused merely for want of a level to resolve.
    WorldModifierSelectionUI& list = *game.Find<WorldModifierSelectionUI>(kPanel);

    // Two clicks delivered before the panel is seen to close.
    list.indexClicked.Raise(0);
    list.indexClicked.Raise(1);
    Press(kSlots[2]);

    EXPECT_EQ(applied, std::vector<std::string>{"A"});
    EXPECT_EQ(Stats().ResolvedLevel(), 1);
}

// Declining applies the experience grant but resolves no level, so neither the count nor the event
// may move. The repeated call must not grant a second time.
TEST_F(PlayerUpgradeSelectPanelTest, NoUpgradeResumesTheRunAndGrantsExperienceWithTheLevelStillPending) {
    GainLevels(1);
    int resolvedEvents = 0;
    Stats().levelResolved.Subscribe([&] { ++resolvedEvents; });
    Panel().OpenAndInit();

    Press(kNoUpgrade);
    Panel().NoUpgrade();  // a second press reaching a closed panel

    EXPECT_EQ(applied, std::vector<std::string>{"experience"});
    EXPECT_EQ(Stats().ResolvedLevel(), 0);
    EXPECT_EQ(resolvedEvents, 0);
    EXPECT_FALSE(IsShown(kPanel));
    EXPECT_FALSE(World().Paused());
}

// The shipped offer and the shipped experience grant, untouched.
class ShippedLevelUpPanelTest : public ChoiceFixture {};

TEST_F(ShippedLevelUpPanelTest, TheShippedOfferIsThreeCardsAndNoUpgradeGrantsExperience) {
    PlayerUpgradeSelectPanel& panel = *game.Find<PlayerUpgradeSelectPanel>(kPanel);
    panel.OpenAndInit();
    // Only the number of cards per slot is checked, since the shipped generator is not scripted
    // and the names it draws are not fixed here.
    for (const std::string& slot : kSlots) EXPECT_EQ(CardsUnder(slot).size(), 1u) << slot;
    const int before = Stats().ExperienceThisLevel();

    Press(kNoUpgrade);

    EXPECT_GT(Stats().ExperienceThisLevel(), before);
    EXPECT_FALSE(World().Paused());
}

}  // namespace
}  // namespace game::test
