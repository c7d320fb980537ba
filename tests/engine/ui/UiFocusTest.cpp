/*
 * Moves a keyboard-style focus between three buttons and checks where it lands, what Submit clicks
 * and what outline is drawn. The focus answers to the current scene: a button that is switched off
 * or covered loses it with no call to UiFocus in between. Clicks are logged by name, so a test can
 * tell which button a Submit reached.
 */
#include "engine/ui/UiFocus.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiTestScene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

// Three buttons of a menu, two side by side above one:
//   [Left ] [Right]
//       [Below]
class UiFocusTest : public test::UiTestScene {
protected:
    UiFocusTest() {
        left = &NewButton("Left", {100, 1500}, {400, 1600});
        right = &NewButton("Right", {700, 1500}, {1000, 1600});
        below = &NewButton("Below", {400, 1000}, {700, 1100});
    }

    Button& NewButton(const char* name, Vec2 min, Vec2 max) {
        GameObject& object = Element(name, min, max).GetGameObject();
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.emplace_back(name); });
        return button;
    }

    // A null result means nothing is focused and becomes "none", so the checks can compare plain
    // text.
    std::string FocusedName() {
        const Selectable* focused = focus.Focused(engine.GetScene());
        return focused ? focused->GetGameObject().GetName() : "none";
    }
    std::string AfterMove(Vec2 direction) {
        focus.Move(engine.GetScene(), direction);
        return FocusedName();
    }

    UiFocus focus;
    Button* left = nullptr;
    Button* right = nullptr;
    Button* below = nullptr;
    std::vector<std::string> clicks;
};

// The y axis points up, so moving down is negative.
constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1};

TEST_F(UiFocusTest, TheFirstMoveFocusesTheTopLeftButtonAndLaterOnesGoToTheNearestAhead) {
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_EQ(AfterMove(kDown), "Left") << "the first navigation only shows the focus";
    EXPECT_EQ(AfterMove(kRight), "Right");
    EXPECT_EQ(AfterMove(kRight), "Right") << "nothing further right: it stays";
    // Below's centre (550, 1050) lies 300 to the side of Right's (850, 1550) and is still found as
    // the nearest one downwards.
    EXPECT_EQ(AfterMove(kDown), "Below");
    // Left and Right have their centres 300 across and 500 up from Below's, an exact tie.
    EXPECT_EQ(AfterMove(kUp), "Left") << "equally near: the first laid out";
    EXPECT_EQ(AfterMove(kLeft), "Left");
}

TEST_F(UiFocusTest, SubmitClicksTheFocusedButtonOnlyWhileTheFocusIsShown) {
    EXPECT_FALSE(focus.Submit(engine.GetScene()));
    focus.Move(engine.GetScene(), kRight);
    // The first move just shows the focus on Left; it takes this second one to reach Right.
    focus.Move(engine.GetScene(), kRight);
    EXPECT_TRUE(focus.Submit(engine.GetScene()));
    // After hiding, Submit returns false and the log stays at one click.
    focus.Hide();
    EXPECT_FALSE(focus.Submit(engine.GetScene()));
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"});
}

TEST_F(UiFocusTest, ButtonsThatCannotBePressedAreSkippedAndLoseTheFocus) {
    focus.Move(engine.GetScene(), kDown);
    left->SetInteractable(false);
    EXPECT_EQ(FocusedName(), "none");
    // With the focus lost, a move starts over like the first one and takes the top-left button
    // that can still be pressed, whatever its direction: Right here, and Below for kUp once the
    // panel is in place.
    EXPECT_EQ(AfterMove(kDown), "Right");
    // A panel over the upper half hides both upper buttons from the pointer, so from the focus too.
    Element("Panel", {0, 1200}, {1080, 1920}).GetGameObject().AddComponent<Image>();
    EXPECT_EQ(FocusedName(), "none");
    EXPECT_EQ(AfterMove(kUp), "Below");
    // The last usable button goes, so there is nothing for a move to focus or for Submit to click.
    below->GetGameObject().SetActive(false);
    EXPECT_EQ(AfterMove(kUp), "none");
    EXPECT_FALSE(focus.Submit(engine.GetScene()));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiFocusTest, TheOutlineSurroundsTheFocusedButton) {
    std::vector<UiDrawItem> items;
    // Nothing is appended without a focus. The same vector is used again below, so a stray item
    // would upset the count of four.
    focus.AppendDrawItems(engine.GetScene(), items);
    EXPECT_TRUE(items.empty());
    focus.Move(engine.GetScene(), kDown);
    focus.AppendDrawItems(engine.GetScene(), items);
    ASSERT_EQ(items.size(), 4u);
    // Starts from a real item, which the ASSERT above guarantees, and grows to the union of the
    // four strips.
    ScreenRect bounds = items[0].rect;
    for (const UiDrawItem& item : items) {
        EXPECT_EQ(item.kind, UiDrawKind::Rect);
        bounds = {{std::min(bounds.min.x, item.rect.min.x), std::min(bounds.min.y, item.rect.min.y)},
                  {std::max(bounds.max.x, item.rect.max.x), std::max(bounds.max.y, item.rect.max.y)}};
        EXPECT_FALSE(item.rect.Contains({250, 1550})) << "the button itself stays visible";
    }
    // Left spans (100, 1500) to (400, 1600), so the outline reaches 8 pixels beyond it on each
    // side.
    EXPECT_EQ(bounds, (ScreenRect{{92, 1492}, {408, 1608}}));
}

}  // namespace
}  // namespace engine
