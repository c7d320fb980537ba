/*
 * Drives a list that lays offered cards out in a row of slots, and checks what is shown, what a
 * click reports and what a selection applies. SetUp builds the list with its slots and hooks a
 * recorder to indexClicked. A test then hands in an offer through Initialize or InitializeAndOpen
 * and reads the outcome from the scene by path, from clicked, or from the fixture's applied.
 * Clicking and selecting are separate steps: a press ends in indexClicked, and cards take effect
 * through SelectIndex.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "tests/game/ui/ChoiceFixture.h"

#include <string>
#include <vector>

namespace game::test {
namespace {

using Cards = WorldModifierSelectionUI::Cards;

// A list of three slots side by side on a canvas of its own, each slot with a
// button unless told otherwise, in the shipped game's run.
class WorldModifierSelectionUITest : public ChoiceFixture {
protected:
    void SetUp() override {
        ChoiceFixture::SetUp();
        engine::GameObject& canvas = game.engine.CreateObject("TestCanvas");
        canvas.AddComponent<engine::Canvas>().SetSortingOrder(100);
        engine::GameObject& listObject = game.engine.CreateObject("List", &canvas.GetTransform());
        listObject.SetActive(false);  // so that its creation step sees the slots
        listObject.AddComponent<engine::UiRect>();
        list = listObject.AddComponent<WorldModifierSelectionUI>();
        for (int slot = 0; slot < 3; ++slot) {
            engine::GameObject& root = game.engine.CreateObject("Slot" + std::to_string(slot), &listObject.GetTransform());
            engine::UiRect& rect = root.AddComponent<engine::UiRect>();
            // With both anchors on the same corner the offsets are plain positions: slot 1 spans
            // 300 to 500, and its OffsetMin().x is 300 until the list moves it.
            rect.SetAnchors({0, 0}, {0, 0});
            rect.SetOffsets({300.0f * slot, 0}, {300.0f * slot + 200, 200});
            root.AddComponent<engine::Image>();
            // Slot 2 goes without, so that pressing it can be shown to report nothing.
            if (slot != 2) root.AddComponent<engine::Button>();
            list->roots.emplace_back(root.GetTransform());
        }
        listObject.SetActive(true);
        list->indexClicked.Subscribe([this](int slot) { clicked.push_back(slot); });
    }

    std::string SlotPath(int slot) { return "TestCanvas/List/Slot" + std::to_string(slot); }
    // One entry per slot. A hidden slot reads {"hidden"}, which keeps it apart from a slot that is
    // shown without cards and reads {}.
    std::vector<std::vector<std::string>> Layout() {
        std::vector<std::vector<std::string>> layout;
        for (int slot = 0; slot < 3; ++slot) {
            layout.push_back(IsShown(SlotPath(slot)) ? CardsUnder(SlotPath(slot)) : std::vector<std::string>{"hidden"});
        }
        return layout;
    }

    engine::Ref<WorldModifierSelectionUI> list;
    std::vector<int> clicked;
};

TEST_F(WorldModifierSelectionUITest, EachGroupGoesToItsSlotAndSlotsWithoutAGroupAreHidden) {
    struct Case {
        std::vector<Cards> groups;
        std::vector<std::vector<std::string>> layout;
    };
    // Two groups leave slot 2 hidden; of four groups the last, F, has no slot and is dropped; an
    // empty group still claims its slot, which stays shown without cards.
    const Case cases[] = {
        {{{Card("A")}, {Card("B")}}, {{"A"}, {"B"}, {"hidden"}}},
        {{{Card("C")}, {Card("D")}, {Card("E")}, {Card("F")}}, {{"C"}, {"D"}, {"E"}}},
        {{{}, {Card("G")}}, {{}, {"G"}, {"hidden"}}},
    };
    for (const Case& test : cases) {
        list->Initialize(test.groups);
        EXPECT_EQ(Layout(), test.layout);
        ASSERT_TRUE(list->InstanceObjects());
        // One entry per slot, whether two or four groups came in.
        EXPECT_EQ(list->InstanceObjects()->size(), 3u);
    }
}

// Slots at 0, 300 and 600 (each 200 wide): two shown sit at 150 and 450, centred in the row
// as a full row is, and a full offer puts every slot back.
TEST_F(WorldModifierSelectionUITest, FewerCardsThanSlotsAreCentredInTheRow) {
    const auto left = [this](int slot) {
        return game.engine.GetScene().FindByPath(SlotPath(slot))->GetComponent<engine::UiRect>()->OffsetMin().x;
    };
    // One idle slot leaves 300 of the row free, and half of it, 150, is added to each shown slot:
    // 0 becomes 150 and 300 becomes 450.
    list->Initialize(Cards{Card("A"), Card("B")});
    EXPECT_EQ(left(0), 150);
    EXPECT_EQ(left(1), 450);
    // Two idle slots free 600, so slot 0 moves to 300. Counted from where the last offer left it,
    // it would land on 450 instead.
    list->Initialize(Cards{Card("A")});
    EXPECT_EQ(left(0), 300);
    list->Initialize(Cards{Card("A"), Card("B"), Card("C")});
    EXPECT_EQ(left(0), 0);
    EXPECT_EQ(left(2), 600);
}

TEST_F(WorldModifierSelectionUITest, ALaterCardOfASlotGoesBeforeTheEarlierOnes) {
    list->Initialize(std::vector<Cards>{{Card("A"), Card("B")}});

    EXPECT_EQ(CardsUnder(SlotPath(0)), (std::vector<std::string>{"B", "A"}));
}

TEST_F(WorldModifierSelectionUITest, TheOneListFormPutsOneCardPerSlotInOrder) {
    // Passed as one Cards value, the two cards take a slot each; as one group of a
    // std::vector<Cards> they would share slot 0.
    list->Initialize(Cards{Card("A"), Card("B")});

    EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"A"}, {"B"}, {"hidden"}}));
}

TEST_F(WorldModifierSelectionUITest, InitialisingAgainDestroysEveryEarlierCard) {
    list->Initialize(std::vector<Cards>{{Card("A"), Card("B")}, {Card("C")}});
    // Taken before the second offer, because this Ref turning false is the proof that the card is
    // gone.
    const engine::Ref<UpgradeObject> earlier = (*list->InstanceObjects())[0][0];

    list->Initialize(Cards{Card("D")});
    game.RunFrames(1);

    EXPECT_FALSE(earlier);
    EXPECT_EQ(Layout(), (std::vector<std::vector<std::string>>{{"D"}, {"hidden"}, {"hidden"}}));
    // Slot 1 keeps its entry, now empty rather than still listing C.
    EXPECT_EQ((*list->InstanceObjects())[1].size(), 0u);
}

TEST_F(WorldModifierSelectionUITest, AClickReportsTheSlotNotTheCard) {
    list->Initialize(std::vector<Cards>{{Card("A")}, {Card("B"), Card("C")}});

    Press(SlotPath(1));
    Press(SlotPath(0));
    Press(SlotPath(2));  // a slot without a button

    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
    EXPECT_EQ(applied, std::vector<std::string>{});
}

TEST_F(WorldModifierSelectionUITest, AClickWithoutASubscriberChangesNothing) {
    list->indexClicked.Clear();
    list->InitializeAndOpen(Cards{Card("A")});

    Press(SlotPath(0));

    EXPECT_EQ(applied, std::vector<std::string>{});
    EXPECT_TRUE(IsShown("TestCanvas/List"));
    EXPECT_TRUE(RunIsPaused());
}

TEST_F(WorldModifierSelectionUITest, SelectingASlotAppliesAllItsCardsInOrderThenHidesAndResumes) {
    list->InitializeAndOpen(std::vector<Cards>{{Card("A")}, {Card("B"), Card("C")}});
    ASSERT_TRUE(RunIsPaused());

    list->SelectIndex(1);

    // The offered order, not the order within the slot, where C comes before B.
    EXPECT_EQ(applied, (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(IsShown("TestCanvas/List"));
    EXPECT_FALSE(World().Paused());
    EXPECT_EQ(CardsUnder(SlotPath(1)), (std::vector<std::string>{"C", "B"}));  // kept until the next offer
}

TEST_F(WorldModifierSelectionUITest, ASlotOutsideTheListAppliesNothingAndLeavesItOpen) {
    list->InitializeAndOpen(Cards{Card("A"), Card("B")});

    list->SelectIndex(3);
    list->SelectIndex(-1);

    EXPECT_EQ(applied, std::vector<std::string>{});
    EXPECT_TRUE(IsShown("TestCanvas/List"));
    EXPECT_TRUE(RunIsPaused());
}

TEST_F(WorldModifierSelectionUITest, OneOpeningIsTakenOnceAndAReopeningOnceMore) {
    list->InitializeAndOpen(Cards{Card("A"), Card("B")});

    // Applies A and closes the list, so the SelectIndex(1) that follows is ignored. Showing the
    // same offer again lets one more through, which gives A, B and not A, B, B.
    list->SelectIndex(0);
    list->SelectIndex(1);
    list->SetShowUI(true);
    list->SelectIndex(1);

    EXPECT_EQ(applied, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace game::test
