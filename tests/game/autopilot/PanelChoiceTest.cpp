/*
 * Lays a chosen set of cards on the level-up panel and checks which button the autopilot would
 * pick, without pressing it. Offer fills and opens the panel and decides whether a reroll can be
 * paid for; Pressed then gathers the scene's pressable buttons and asks for a choice that also
 * depends on the ship's health. The tests set the health before they ask, and tick once between
 * offers so that old cards are gone.
 */
#include "engine/content/ResourceStore.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/autopilot/PanelChoice.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

// The level-up panel of tests/content/autopilot, with an offer laid out on it as the panel
// would, and what the autopilot presses there.
class PanelChoiceTest : public ::testing::Test {
protected:
    PanelChoiceTest() {
        game.LoadFixture("autopilot");
        game.OpenScene(game.engine.Settings().firstScene);
        game.OpenScene("GameScene");
        game.RunFrames(1);
    }

    void Offer(const std::vector<std::string>& cards, bool rerollAffordable) {
        WorldModifierSelectionUI::Cards templates;
        for (const std::string& card : cards)
            templates.emplace_back(game.engine.Resources().FindTemplate<UpgradeObject>(card));
        auto* list = game.Find<WorldModifierSelectionUI>("ChoicePanels/LevelUpPanel");
        // A failed assertion returns from this helper alone; the calling test goes on.
        ASSERT_NE(list, nullptr);
        list->Initialize(templates);
        list->GetGameObject().SetActive(true);
        // Set after the panel is opened, so the test's value stands whatever opening did to the
        // button.
        game.Find<engine::Button>("ChoicePanels/LevelUpPanel/ReRoll")->SetInteractable(rerollAffordable);
    }

    // The pressed button's name, and the card it takes.
    std::pair<std::string, std::string> Pressed() {
        const auto chosen = PanelChoice::Choose(PanelChoice::PressableButtons(game.engine.GetScene()), Ship());
        // With nothing to choose, both strings are empty; a reroll gives the button's name with an
        // empty card.
        if (!chosen) return {};
        return {chosen->selectable->GetGameObject().GetName(), PanelChoice::CardTakenBy(*chosen->selectable)};
    }

    PlayerAirplane* Ship() { return game.engine.GetScene().FindObjectOfType<PlayerAirplane>(); }

    GameTestEngine game;
};

TEST_F(PanelChoiceTest, TakesTheBestCardRerollsAPoorOfferWhenAffordableAndHealsWhenHurt) {
    struct Case {
        const char* what;
        std::vector<std::string> offer;
        bool rerollAffordable;
        bool hurt;
        std::string button;
        std::string card;
    };
    // Slots count from zero in the order of the offer: CardFireRate is third in the first case, so
    // Slot2 is expected. The second and third cases hold the same cards in a different order: with
    // a reroll to pay for, ReRoll is taken, and without one CardInsight, second in its offer, at
    // Slot1. In the last case healing wins over both CardFireRate and an affordable reroll.
    const Case cases[] = {
        {"best of the offer", {"CardHeal", "CardAutoSwitch", "CardFireRate"}, true, false, "Slot2", "CardFireRate"},
        {"a poor offer, rerolled", {"CardHeal", "CardAutoSwitch", "CardInsight"}, true, false, "ReRoll", ""},
        {"a poor offer, no reroll to pay for", {"CardAutoSwitch", "CardInsight", "CardHeal"}, false, false, "Slot1",
         "CardInsight"},
        {"a hurt ship heals", {"CardFireRate", "CardHeal", "CardInsight"}, true, true, "Slot1", "CardHeal"},
    };
    ASSERT_NE(Ship(), nullptr);
    for (const Case& test : cases) {
        // The cases share one ship, so full health is restored explicitly; otherwise an earlier
        // hurt case would affect later ones.
        Ship()->Health = test.hurt ? 1 : Ship()->MaxHealth;
        Offer(test.offer, test.rerollAffordable);
        game.engine.Tick(0);  // the destroyed cards of the previous offer leave
        EXPECT_EQ(Pressed(), std::make_pair(test.button, test.card)) << test.what;
    }
}

TEST_F(PanelChoiceTest, NothingIsPressableWhileThePanelIsClosedAndItsButtonsAreOnceItOpens) {
    const auto names = [&] {
        std::vector<std::string> pressable;
        for (const PanelChoice::Button& button : PanelChoice::PressableButtons(game.engine.GetScene()))
            pressable.push_back(button.selectable->GetGameObject().GetName());
        return pressable;
    };
    EXPECT_EQ(names(), std::vector<std::string>{});
    Offer({"CardHeal", "CardAutoSwitch", "CardFireRate"}, false);
    // The reroll button is on the open panel too, but it is not interactable and so is left out.
    EXPECT_EQ(names(), (std::vector<std::string>{"Slot0", "Slot1", "Slot2"}));
    game.Find<engine::Button>("ChoicePanels/LevelUpPanel/ReRoll")->SetInteractable(true);
    // The reroll comes after the slots, so the comparison also fixes the order of the list.
    EXPECT_EQ(names(), (std::vector<std::string>{"Slot0", "Slot1", "Slot2", "ReRoll"}));
    game.Find<WorldModifierSelectionUI>("ChoicePanels/LevelUpPanel")->GetGameObject().SetActive(false);
    EXPECT_EQ(names(), std::vector<std::string>{});
}

}  // namespace
}  // namespace game::test
