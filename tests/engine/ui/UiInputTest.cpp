/*
 * Checks which button a pointer reaches when elements overlap, and when a press and release make a
 * click. Buttons log their names on being clicked; ClicksAt sends one click and returns the names
 * it caused, while tests of the separate steps call Press, Drag and Release themselves. What is
 * drawn on top is asked first, and whether it takes, passes on or blocks the press decides the
 * rest.
 */
#include "engine/ui/UiInput.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestScene.h"

#include <string>
#include <vector>

namespace engine {
namespace {

class UiInputTest : public test::UiTestScene {
protected:
    // A button with its background image, logging its clicks by name.
    Button& NewButton(const char* name, Vec2 min, Vec2 max, GameObject* parent = nullptr) {
        GameObject& object = Element(name, min, max, parent).GetGameObject();
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        button.onClick.AddListener([this, name] { clicks.emplace_back(name); });
        return button;
    }

    std::vector<std::string> ClicksAt(Vec2 point) {
        // Drops earlier names so the result belongs to this click alone; a direct input.Click adds
        // to what is there.
        clicks.clear();
        input.Click(engine.GetScene(), point);
        return clicks;
    }

    UiInput input;
    std::vector<std::string> clicks;
};

using Clicks = std::vector<std::string>;

TEST_F(UiInputTest, LaterSiblingsAndChildrenAreOnTop) {
    NewButton("Back", {0, 0}, {200, 200});
    Button& front = NewButton("Front", {100, 100}, {300, 300});
    // Offsets count from Front's lower-left corner, so the child covers (150, 150) to (200, 200)
    // on the screen.
    NewButton("Front/child", {50, 50}, {100, 100}, &front.GetGameObject());
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Back"});
    EXPECT_EQ(ClicksAt({120, 120}), Clicks{"Front"});
    // All three overlap at this point, and the child wins over its parent and over Back.
    EXPECT_EQ(ClicksAt({175, 175}), Clicks{"Front/child"});
    EXPECT_EQ(ClicksAt({500, 500}), Clicks{});
}

TEST_F(UiInputTest, APressOnALabelOrIconReachesTheButtonBeneathOrAbove) {
    Button& button = NewButton("Button", {0, 0}, {200, 100});
    Element("Icon", {10, 10}, {50, 50}, &button.GetGameObject()).GetGameObject().AddComponent<Image>();
    Element("Caption", {0, 0}, {300, 100}).GetGameObject().AddComponent<Text>().SetText("Start");
    // The icon is hit first but is no button, so the press goes up to its parent.
    EXPECT_EQ(ClicksAt({20, 20}), Clicks{"Button"});
    // The caption is a later sibling and lies above the button, yet its text lets the press
    // through.
    EXPECT_EQ(ClicksAt({150, 50}), Clicks{"Button"});
    // Only the caption lies here, so the interface does not take the click.
    EXPECT_FALSE(input.Click(engine.GetScene(), {250, 50}));
}

TEST_F(UiInputTest, AButtonThatIsNotInteractableIgnoresTheClickAndHidesWhatIsBeneath) {
    NewButton("Beneath", {0, 0}, {200, 200});
    Button& locked = NewButton("Locked", {0, 0}, {100, 100});
    locked.SetInteractable(false);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{});
    // True although nothing was clicked: the locked button still takes the press, which also keeps
    // it from Beneath.
    EXPECT_TRUE(input.Click(engine.GetScene(), {50, 50}));
    EXPECT_EQ(ClicksAt({150, 150}), Clicks{"Beneath"});
    // Clicking from code is refused too; the log still holds just the name from the click before.
    locked.Click();
    EXPECT_EQ(clicks, Clicks{"Beneath"});
    EXPECT_EQ(locked.GetComponent<Image>()->DrawColor(), locked.DisabledTint());

    locked.SetInteractable(true);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Locked"});
}

TEST_F(UiInputTest, APanelOnTopBlocksAndAnInactiveOneDoesNot) {
    NewButton("Play", {0, 0}, {200, 200});
    UiRect& panel = Element("Panel", {0, 0}, {1080, 1920});
    panel.GetGameObject().AddComponent<Image>();
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{});
    panel.GetGameObject().SetActive(false);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Play"});
    panel.GetGameObject().SetActive(true);
    // The panel is active again but no longer a pointer target, so presses pass through it.
    panel.GetComponent<Image>()->SetPointerTarget(false);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Play"});
}

TEST_F(UiInputTest, AClickNeedsThePressAndTheReleaseOverTheSameButton) {
    NewButton("A", {0, 0}, {100, 100});
    NewButton("B", {200, 0}, {300, 100});
    const Scene& scene = engine.GetScene();
    input.Press(scene, {50, 50});
    // Pressed on A and released on B, so neither is clicked.
    input.Release(scene, {250, 50});
    input.Press(scene, {250, 50});
    // Moving about within B between the press and the release does not cancel the click.
    input.Drag({260, 60});
    input.Release(scene, {260, 60});
    EXPECT_EQ(clicks, Clicks{"B"});
}

TEST_F(UiInputTest, TheInterfaceWorksWhileTimeIsStopped) {
    Button& pause = NewButton("Resume", {0, 0}, {100, 100});
    // Runs in addition to the logging listener from NewButton, so one click both logs and restarts
    // time.
    pause.onClick.AddListener([this] { engine.GetTime().SetTimeScale(1); });
    engine.GetTime().SetTimeScale(0);
    engine.Tick(0.02);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Resume"});
    EXPECT_EQ(engine.GetTime().TimeScale(), 1);
}

TEST_F(UiInputTest, ACanvasWithAHigherSortingOrderIsOnTopWhateverItsPlace) {
    GameObject& overlay = engine.CreateObject("Overlay");
    overlay.AddComponent<Canvas>().SetSortingOrder(5);
    NewButton("Overlay button", {0, 0}, {100, 100}, &overlay);
    canvas->SetSortingOrder(0);
    // Created after the overlay's button, so going by creation order alone would put it on top;
    // sorting order 5 against 0 decides otherwise.
    NewButton("Below", {0, 0}, {100, 100});
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Overlay button"});
    // Disabling the canvas alone takes its button out of the pointer's reach, though the button's
    // object stays active.
    overlay.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(ClicksAt({50, 50}), Clicks{"Below"});
}

}  // namespace
}  // namespace engine
