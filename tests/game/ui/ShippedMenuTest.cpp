/*
 * Loads the shipped content, opens the real menu scene and compares what it displays with the data
 * it was written from. The fixture reopens the game for each test, so a test may turn pages, open
 * details or show hidden objects without disturbing the next. Two tests walk the source data, the
 * card templates and the ship list, and look for the matching text or picture in the menu. Another
 * pages through the book and opens its details, handing the canvas to a layout checker at each
 * stop.
 */
#include "engine/camera/Camera.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameInstance.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/CardBookDetail.h"
#include "game/ui/CardBookItem.h"
#include "game/ui/CardBookPages.h"
#include "game/ui/ShipSelectUI.h"
#include "game/upgrades/UpgradeObject.h"
#include "tests/game/GameTestEngine.h"
#include "tests/game/ui/ReadableLayout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace game::test {
namespace {

class ShippedMenuTest : public ::testing::Test {
protected:
    // The content must be loaded before a scene can be opened from it, and one frame is run at the
    // end so that the tests see the menu after its first update.
    void SetUp() override {
        game.LoadShippedContent();
        // A fatal assertion inside the loading call returns only from that call, so the failure is
        // asked for here to stop before any scene is opened.
        ASSERT_FALSE(HasFailure());
        game.OpenScene(game.engine.Settings().firstScene);
        game.OpenScene("MenuScene");
        game.RunFrames(1);
    }

    // Looks the entries up in the current scene. Menu/Book is dereferenced unchecked, so a renamed
    // object ends the run with a crash instead of a failed check.
    std::vector<CardBookItem*> BookEntries() {
        return game.engine.GetScene().FindByPath("Menu/Book")->GetComponentsInChildren<CardBookItem>(true);
    }
    // Gives null for a missing child, so callers assert on the result before they read a component
    // from it.
    static const engine::GameObject* Child(const engine::GameObject& card, const char* name) {
        const engine::Transform* child = card.GetTransform().Find(name);
        return child ? &child->GetGameObject() : nullptr;
    }

    GameTestEngine game;
};

// Turns each line break into a space: "Fires\ntwice" becomes "Fires twice". Only the book's text
// goes through it, so the book may break lines where the card has a space, while any other
// difference still fails.
std::string OnOneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// Front ends draw a scene through its main camera; without one the menu stays black.
TEST_F(ShippedMenuTest, TheMenuHasACameraToBeDrawnThrough) {
    EXPECT_NE(engine::Camera::Main(game.engine.GetScene()), nullptr);
}

// The book copies what each card shows; a card added, renamed or reworded must be
// copied again.
TEST_F(ShippedMenuTest, TheBookHoldsEveryCardAsTheCardShowsItself) {
    // Cards are matched to entries by the title they show, not by object name. The loop finds
    // cards that the book lacks; the count after it finds entries left over from removed cards,
    // and two cards that share one title and one entry.
    const std::vector<CardBookItem*> entries = BookEntries();
    int cards = 0;
    for (const engine::GameObject* root : game.engine.Resources().Prototypes().Roots()) {
        if (!root->GetComponent<UpgradeObject>()) continue;
        ++cards;
        const engine::GameObject* title = Child(*root, "Title");
        const engine::GameObject* picture = Child(*root, "Picture");
        const engine::GameObject* description = Child(*root, "Description");
        ASSERT_TRUE(title && picture && description) << root->GetName() << " lacks what a card shows";
        const std::string name = title->GetComponent<engine::Text>()->GetText();
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const CardBookItem* item) { return item->itemName == name; });
        ASSERT_NE(entry, entries.end()) << root->GetName() << " (" << name << ") is not in the book";
        EXPECT_EQ((*entry)->sprite, picture->GetComponent<engine::Image>()->GetSprite()) << name;
        EXPECT_EQ(OnOneLine((*entry)->detailDesc), description->GetComponent<engine::Text>()->GetText()) << name;
    }
    // Without this, content with no cards and an empty book would pass with nothing compared.
    EXPECT_GT(cards, 0);
    EXPECT_EQ(static_cast<int>(entries.size()), cards);
}

// The ship toggles are written by hand; a ship retuned in its template must be retold here.
TEST_F(ShippedMenuTest, EachShipToggleTellsTheHealthItsShipStartsWith) {
    const ShipSelectUI* menu = game.engine.GetScene().FindObjectOfType<ShipSelectUI>();
    const GameInstance* instance = GameInstance::Instance(game.engine);
    ASSERT_TRUE(menu && instance);
    // Toggles and ships are paired by position alone, so equal lengths are required before the
    // loop indexes both lists.
    ASSERT_EQ(menu->toggles.size(), instance->shipPrefabs.size());
    for (std::size_t index = 0; index < menu->toggles.size(); ++index) {
        const engine::Toggle* toggle = menu->toggles[index].Get();
        const PlayerAirplane* ship = instance->shipPrefabs[index].Get();
        ASSERT_TRUE(toggle && ship) << "ship " << index;
        const engine::GameObject* health = Child(toggle->GetGameObject(), "Health");
        ASSERT_NE(health, nullptr) << toggle->GetGameObject().GetName();
        // The whole text is compared: a ship with initMaxHealth 5 needs exactly "5 HEALTH".
        EXPECT_EQ(health->GetComponent<engine::Text>()->GetText(), std::to_string(ship->initMaxHealth) + " HEALTH")
            << toggle->GetGameObject().GetName();
    }
}

TEST_F(ShippedMenuTest, EveryPageOfTheBookAndEveryDetailIsReadable) {
    const engine::Canvas& canvas = *game.Find<engine::Canvas>("Menu");
    engine::GameObject& menu = canvas.GetGameObject();
    engine::GameObject& detail = *game.engine.GetScene().FindByPath("Menu/CardDetail");
    engine::GameObject& hint = *game.engine.GetScene().FindByPath("Menu/Ships/UnlockHint");
    // The hint is switched on by hand so that the layout is checked with it showing.
    hint.SetActive(true);
    CardBookPages& pages = *game.Find<CardBookPages>("Menu/Book");
    const ReadableLayout layout({&menu, &detail});
    for (std::size_t page = 0; page < pages.pages.size(); ++page) {
        SCOPED_TRACE("page " + std::to_string(page + 1));
        // The page index counts from 0 while the trace counts from 1, so a failure on index 2 is
        // reported as page 3. Checking the index proves that NextPage really moved on and that no
        // page is checked twice.
        EXPECT_EQ(pages.CurrentPage(), static_cast<int>(page));
        layout.Check(canvas);
        pages.NextPage();
    }
    for (CardBookItem* entry : BookEntries()) {
        SCOPED_TRACE(entry->itemName);
        // Details are opened one after another without closing the last, so each check also sees
        // whether the new entry replaced the old one readably.
        entry->OpenDetail();
        layout.Check(canvas);
    }
}

}  // namespace
}  // namespace game::test
