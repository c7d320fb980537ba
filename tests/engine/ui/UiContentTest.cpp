/*
 * Loads a menu written as JSON, instantiates it and operates it with clicks, then compares the
 * draw items with positions worked out from the content. The references between widgets are
 * checked by their effects: a toggle group switching its members, a slider moving its fill and a
 * button calling an operation on the slider. The clicks come before the render list is built, so
 * the expected items show the state after them.
 */
#include "engine/ContentLoader.h"
#include "engine/camera/Camera.h"
#include "engine/content/ResourceStore.h"
#include "engine/frame/BuildRenderList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/script/TempContent.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

// A menu written as content: the widgets, their references and their draw items
// must come through loading and instantiation intact.
TEST(UiContentTest, AMenuTemplateLoadsInstantiatesAndResponds) {
    Engine engine;
    // The types must be registered before loading, since the content refers to components by name.
    RegisterUiTypes(engine.Types());
    testing::TempContent content;
    content.Write("assets/Dot.json", R"({"kind": "Sprite", "primitives": [{"shape": "Circle", "radius": 2}]})");
    content.Write("templates/Menu.json", R"({
        "components": [{"type": "Canvas", "sortingOrder": 2}],
        "children": [
            {"name": "Ships", "components": [{"type": "ToggleGroup"}]},
            {"name": "First", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [0, 0], "offsetMax": [100, 100]},
                {"type": "Image", "sprite": "Dot", "preserveAspect": true},
                {"type": "Toggle", "isOn": true, "group": {"path": "Ships"}}]},
            {"name": "Second", "components": [
                {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "offsetMin": [200, 0], "offsetMax": [400, 100]},
                {"type": "Image", "color": [1, 0, 0]},
                {"type": "Toggle", "isOn": false, "group": {"path": "Ships"}}]},
            {"name": "Experience", "components": [
                {"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "offsetMin": [0, -40], "offsetMax": [0, 0]},
                {"type": "Slider", "value": 0.5, "interactable": false, "fillRect": {"path": "Experience/Fill"}}],
             "children": [{"name": "Fill", "components": [{"type": "UiRect"}, {"type": "Image"}]}]},
            {"name": "Title", "components": [
                {"type": "UiRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "offsetMin": [-300, -200], "offsetMax": [300, -100]},
                {"type": "Text", "text": "Velmora", "fontSize": 80, "alignment": "UpperCenter"}]},
            {"name": "Start", "components": [
                {"type": "UiRect", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "offsetMin": [-100, 200], "offsetMax": [100, 300]},
                {"type": "Button", "onClick": [
                    {"target": {"path": "Experience"}, "component": "Slider", "operation": "SetValue", "argument": 1}]}]}
        ]})");
    // Loading returns its problems, so empty means success. The test stops here otherwise, because
    // the pointers below are dereferenced unchecked.
    ASSERT_TRUE(LoadContent(engine, content.Directory()).empty());

    GameObject& menu = engine.Instantiate(*engine.Resources().FindTemplate("Menu"));
    Canvas& canvas = *menu.GetComponent<Canvas>();
    // This screen shows the menu at half its reference size: Second, from 200 to 400 in x, lies at
    // 100 to 200 on the screen.
    canvas.SetScreenSize({540, 960});
    Toggle& first = *menu.GetTransform().Find("First")->GetGameObject().GetComponent<Toggle>();
    Toggle& second = *menu.GetTransform().Find("Second")->GetGameObject().GetComponent<Toggle>();
    Button& start = *menu.GetTransform().Find("Start")->GetGameObject().GetComponent<Button>();
    int starts = 0;
    start.onClick.AddListener([&] { ++starts; });

    UiInput input;
    // The middle of Second. Turning it on must turn First off, which happens only if both found
    // the group through its path.
    input.Click(engine.GetScene(), {150, 25});
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    const UiRect& fill = *menu.GetTransform().Find("Experience/Fill")->GetGameObject().GetComponent<UiRect>();
    // The fill's right anchor follows the slider's value, 0.5 as loaded.
    EXPECT_EQ(fill.AnchorMax(), (Vec2{0.5f, 1}));
    // The middle of Start: 440 to 640 by 200 to 300 in reference pixels, halved to 220 to 320 by
    // 100 to 150. The click must run both the listener added in code and the operation from the
    // content, which sets the slider to 1 although it is not interactable by hand.
    input.Click(engine.GetScene(), {270, 125});
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(fill.AnchorMax(), (Vec2{1, 1}));

    const Camera& camera = engine.CreateObject("Camera").AddComponent<Camera>();
    // Four objects draw something: First, Second, the slider's Fill and Title, in the order of the
    // template. Ships and Start have no graphic.
    const auto items = BuildRenderList(engine.GetScene(), camera).interface;
    ASSERT_EQ(items.size(), 4u);  // the slider's own object has no graphic
    EXPECT_EQ(items[0].kind, UiDrawKind::Image);
    ASSERT_EQ(items[0].shapes.size(), 1u);
    // First is 50 by 50 on the screen, so the circle is centred at 25 and scaled from its radius
    // of 2 to fill half of 50.
    EXPECT_EQ(items[0].shapes[0].centre, (Vec2{25, 25}));
    EXPECT_EQ(items[0].shapes[0].axisX, (Vec2{25, 0}));
    EXPECT_EQ(items[1].kind, UiDrawKind::Rect);
    EXPECT_EQ(items[1].color, (Color{1, 0, 0, 1}));
    // The strip is 40 reference pixels high, 20 on the screen, at the top edge. It spans the full
    // width because the slider is now at 1.
    EXPECT_EQ(items[2].rect, (ScreenRect{{0, 940}, {540, 960}}));
    EXPECT_EQ(items[3].kind, UiDrawKind::Text);
    EXPECT_EQ(items[3].text, "Velmora");
    EXPECT_EQ(items[3].fontSize, 40);
    EXPECT_EQ(items[3].alignment, TextAlignment::UpperCenter);
    // Title reaches 300 to either side of the middle at 540, so 240 to 840 halves to 120 to 420;
    // 1720 to 1820 in height halves to 860 to 910. The font size of 80 is halved in the same way.
    EXPECT_EQ(items[3].rect, (ScreenRect{{120, 860}, {420, 910}}));
}

}  // namespace
}  // namespace engine
