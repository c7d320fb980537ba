/*
 * Checks how a slider turns values and pointer positions into a clamped value, a fill and change
 * reports. The fixture lays out a bar 400 wide with a fill as its child and logs onValueChanged; a
 * test sets values in code or presses through UiInput, then reads the slider, the fill's anchors
 * or the log.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "tests/engine/ui/UiTestScene.h"

#include <vector>

namespace engine {
namespace {

class SliderTest : public test::UiTestScene {
protected:
    SliderTest() {
        GameObject& object = Element("Bar", {100, 0}, {500, 50}).GetGameObject();
        object.AddComponent<Image>();
        slider = &object.AddComponent<Slider>();
        fill = &Element("Fill", {}, {}, &object);
        // The fill starts stretched over the whole bar; the slider then moves its right anchor to
        // show the value.
        fill->SetAnchors({0, 0}, {1, 1});
        slider->SetFillRect(fill);
        slider->onValueChanged.Subscribe([this](float value) { reported.push_back(value); });
    }

    Slider* slider = nullptr;
    UiRect* fill = nullptr;
    std::vector<float> reported;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndOnlyChangesAreReported) {
    slider->SetRange(0, 10);
    slider->SetValue(4);
    slider->SetValue(4);
    // Out of range on either side: 12 is stored and reported as 10, -3 as 0.
    slider->SetValue(12);
    slider->SetValue(-3);
    EXPECT_EQ(reported, (std::vector<float>{4, 10, 0}));
    slider->SetValue(7.5f);
    // Shrinking the range pulls 7.5 down to 5 and reports it just as SetValue would.
    slider->SetRange(0, 5);
    EXPECT_EQ(slider->Value(), 5);
    EXPECT_EQ(reported.back(), 5);
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEven) {
    slider->SetRange(0, 10);
    slider->SetWholeNumbers(true);
    slider->SetValue(2.5f);
    EXPECT_EQ(slider->Value(), 2);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->Value(), 4);
}

TEST_F(SliderTest, TheFillEndsAtTheValuesFractionOfTheRange) {
    slider->SetRange(10, 20);
    slider->SetValue(12.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.25f);
    // (12.5 - 10) / 10 = 0.25, and a quarter of the 400-wide bar starting at x = 100 ends at 200.
    EXPECT_EQ(fill->AnchorMax(), (Vec2{0.25f, 1}));
    EXPECT_EQ(fill->GetScreenRect(), (ScreenRect{{100, 0}, {200, 50}}));
    // An empty range has no fraction to compute (0 / 0), so the result is fixed at 0.
    slider->SetRange(5, 5);
    EXPECT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    UiInput input;
    // (200 - 100) / 400 = 0.25 in the initial range of 0 to 1; the drag to 900 passes the bar's
    // end and clamps to 1.
    input.Press(engine.GetScene(), {200, 25});
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    input.Drag({900, 25});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    input.Release(engine.GetScene(), {900, 25});

    slider->SetInteractable(false);
    // Would set 0.5 if the slider still took the pointer.
    input.Press(engine.GetScene(), {300, 25});
    EXPECT_FLOAT_EQ(slider->Value(), 1);
}

}  // namespace
}  // namespace engine
