/*
 * Checks how anchors, offsets, pivots and scales become screen rectangles, and in which order
 * canvases and their elements are visited for drawing. The tests build objects under the fixture's
 * canvas or beside it, change a size, scale or parent, and ask for the result again, so they also
 * show that results follow later changes. Rectangles are written as lower-left and upper-right
 * corners in screen pixels, with y growing upwards. Offsets are in reference pixels, which the
 * canvas's scale factor converts.
 */
#include "engine/ui/UiLayout.h"

#include "engine/frame/ApplyScreenSize.h"
#include "tests/engine/math/MathTestUtil.h"
#include "tests/engine/ui/UiTestScene.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

class UiLayoutTest : public test::UiTestScene {};

TEST_F(UiLayoutTest, AnchorsAndOffsetsPlaceElementsOnTwoScreenSizes) {
    // An edge lies at anchor * screen size + offset * scale. For the top bar on the small screen
    // the lower edge is 1 * 1200 - 150 * 0.5 = 1125; for the centred square the left edge is 0.5 *
    // 540 - 200 * 0.5 = 170.
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, offsetMin, offsetMax;
        ScreenRect onReferenceScreen;
        ScreenRect onSmallScreen;  // 540x1200: half scale, with 240 spare pixels of height
    };
    const Case cases[] = {
        {"fills the screen", {0, 0}, {1, 1}, {}, {}, {{0, 0}, {1080, 1920}}, {{0, 0}, {540, 1200}}},
        {"fixed at lower left", {0, 0}, {0, 0}, {20, 30}, {220, 130}, {{20, 30}, {220, 130}}, {{10, 15}, {110, 65}}},
        {"bar along the top", {0, 1}, {1, 1}, {0, -150}, {0, 0}, {{0, 1770}, {1080, 1920}}, {{0, 1125}, {540, 1200}}},
        {"centred square",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-200, -200},
         {200, 200},
         {{340, 760}, {740, 1160}},
         {{170, 500}, {370, 700}}},
        {"inset on all sides", {0, 0}, {1, 1}, {40, 40}, {-40, -40}, {{40, 40}, {1040, 1880}}, {{20, 20}, {520, 1180}}},
    };
    // Filled in the order of the cases, so that one index finds an element and its expected
    // rectangles in both loops below.
    std::vector<const UiRect*> elements;
    for (const Case& c : cases) {
        UiRect& element = Element(c.name, {}, {});
        element.SetAnchors(c.anchorMin, c.anchorMax);
        element.SetOffsets(c.offsetMin, c.offsetMax);
        elements.push_back(&element);
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i]->GetScreenRect(), cases[i].onReferenceScreen) << cases[i].name;
    // The elements are not touched between the two loops: their new rectangles can only come from
    // the canvas. Its scale is the smaller of 540 / 1080 = 0.5 and 1200 / 1920 = 0.625.
    ApplyScreenSize(engine.GetScene(), {540, 1200});
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    for (std::size_t i = 0; i < elements.size(); ++i)
        EXPECT_EQ(elements[i]->GetScreenRect(), cases[i].onSmallScreen) << cases[i].name;
}

TEST_F(UiLayoutTest, TheCanvasScalesByTheSmallerRatioToTheProjectsReferenceResolution) {
    struct Case {
        Vec2 screen;
        Vec2 reference;
        float scale;
    };
    // A screen of 2160x1920 is twice as wide as the reference but no taller, so the height decides
    // and the scale stays 1; at 540x1920 the width decides with 0.5. A reference of zero gives no
    // ratio to divide by and counts as scale 1.
    for (const Case& c : {Case{{1080, 1920}, {1080, 1920}, 1}, Case{{2160, 1920}, {1080, 1920}, 1},
                          Case{{540, 1920}, {1080, 1920}, 0.5f}, Case{{1440, 2560}, {1080, 1920}, 4.0f / 3},
                          Case{{1080, 1920}, {540, 960}, 2}, Case{{1080, 1920}, {0, 0}, 1}}) {
        // Both inputs change on a canvas that already exists, so a scale kept from an earlier case
        // would fail here.
        engine.Settings().referenceResolution = c.reference;
        canvas->SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.screen << " for " << c.reference;
    }
}

TEST_F(UiLayoutTest, ChildrenAreLaidOutInsideTheirParentAndScaleAboutTheirPivot) {
    UiRect& panel = Element("Panel", {100, 200}, {500, 600});
    UiRect& half = Element("Half", {}, {}, &panel.GetGameObject());
    half.SetAnchors({0.5f, 0}, {1, 0.5f});
    // The panel is 400x400 with its corner at (100, 200), so the left edge is 100 + 0.5 * 400 =
    // 300 and the top 200 + 0.5 * 400 = 400.
    EXPECT_EQ(half.GetScreenRect(), (ScreenRect{{300, 200}, {500, 400}}));

    // A plain object between them passes its parent's rect through.
    GameObject& group = engine.CreateObject("Group", &panel.GetTransform());
    UiRect& nested = Element("Nested", {10, 10}, {20, 20}, &group);
    EXPECT_EQ(nested.GetScreenRect(), (ScreenRect{{110, 210}, {120, 220}}));

    panel.GetTransform().SetLocalScale({0.5f, 2, 1});
    // The scale works about the pivot, at first the panel's centre (300, 400): the width 400 * 0.5
    // = 200 spans 200 to 400, the height 400 * 2 = 800 spans 0 to 800.
    EXPECT_EQ(panel.GetScreenRect(), (ScreenRect{{200, 0}, {400, 800}}));
    panel.SetPivot({0, 0});
    // Now the lower-left corner stays at (100, 200) and the same scaled size extends right and up
    // from it.
    EXPECT_EQ(panel.GetScreenRect(), (ScreenRect{{100, 200}, {300, 1000}}));
    // The child is laid out in the unscaled panel and then scaled with it about the panel's pivot:
    // its left edge, 200 from the pivot, moves to 100 + 200 * 0.5 = 200, its top to 200 + 200 * 2
    // = 600.
    EXPECT_EQ(half.GetScreenRect(), (ScreenRect{{200, 200}, {300, 600}}));
}

TEST_F(UiLayoutTest, LayoutVisitsActiveObjectsParentsFirstThenSiblingsInOrder) {
    UiRect& first = Element("First", {}, {});
    Element("First/child", {}, {}, &first.GetGameObject());
    Element("Hidden", {}, {}).GetGameObject().SetActive(false);
    Element("Second", {}, {});
    std::vector<std::string> names;
    for (const UiPlacement& placement : LayOutCanvas(*canvas)) names.push_back(placement.object->GetName());
    // The canvas's own object opens the list, a child comes before its parent's next sibling, and
    // the inactive object gets no placement at all.
    EXPECT_EQ(names, (std::vector<std::string>{"Canvas", "First", "First/child", "Second"}));
}

// A canvas inside another, enabled or not, is drawn as part of it; equal sorting orders draw
// in hierarchy order, which moves make different from the order of creation.
TEST_F(UiLayoutTest, TheOutermostCanvasesFollowEveryChangeOfTheirObjects) {
    // Created before the overlay, so that a canvas put under it later still comes ahead of the
    // overlay in the hierarchy.
    GameObject& holder = engine.CreateObject("Holder");
    GameObject& overlayObject = engine.CreateObject("Overlay");
    Canvas& overlay = overlayObject.AddComponent<Canvas>();
    GameObject& innerObject = engine.CreateObject("Inner", &Element("Frame", {}, {}, &overlayObject).GetTransform());
    Canvas& inner = innerObject.AddComponent<Canvas>();
    GameObject& late = engine.CreateObject("Late", &holder.GetTransform());
    late.AddComponent<Canvas>();
    // Asks the scene afresh on each call, so a list that missed a change shows up in the step that
    // made it.
    const auto drawn = [&] {
        std::vector<std::string> names;
        for (const Canvas* each : CanvasesInDrawOrder(engine.GetScene()))
            names.push_back(each->GetGameObject().GetName());
        return names;
    };
    // The steps build on each other: each one starts from the state the earlier ones left, so they
    // cannot be reordered or run alone.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    const Step steps[] = {
        {"as built: a later object under an earlier root comes first", [] {}, {"Canvas", "Late", "Overlay"}},
        {"the outer canvas switched off", [&] { overlay.SetEnabled(false); }, {"Canvas", "Late"}},
        {"the inner one moved out",
         [&] { innerObject.GetTransform().SetParent(nullptr); },
         {"Canvas", "Late", "Inner"}},
        {"the outer one back on", [&] { overlay.SetEnabled(true); }, {"Canvas", "Late", "Overlay", "Inner"}},
        {"a canvas moved under another",
         [&] { late.GetTransform().SetParent(&innerObject.GetTransform()); },
         {"Canvas", "Overlay", "Inner"}},
        {"the inner one switched off", [&] { inner.SetEnabled(false); }, {"Canvas", "Overlay"}},
        {"a sorting order raised", [&] { canvas->SetSortingOrder(1); }, {"Overlay", "Canvas"}},
        {"an object deactivated", [&] { overlayObject.SetActive(false); }, {"Canvas"}},
        {"the inner one on and moved back",
         [&] {
             // The holder has no canvas, so the inner one is outermost again, and Late, still
             // beneath it, is drawn as part of it. It precedes the first canvas because that one
             // keeps its raised sorting order.
             inner.SetEnabled(true);
             innerObject.GetTransform().SetParent(&holder.GetTransform());
         },
         {"Inner", "Canvas"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(drawn(), step.drawn) << step.what;
    }
}

TEST_F(UiLayoutTest, OutsideAnyCanvasAnElementHasOnlyItsOffsets) {
    // Built by hand, since Element would place the object under the fixture's canvas.
    GameObject& loose = engine.CreateObject("Loose");
    UiRect& element = loose.AddComponent<UiRect>();
    element.SetOffsets({5, 5}, {10, 20});
    EXPECT_EQ(element.GetScreenRect(), (ScreenRect{{5, 5}, {10, 20}}));
}

}  // namespace
}  // namespace engine
