#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "game/ui/NumberLabel.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

// The label shows its number whatever wrote it last: a text put there by anyone else is
// replaced even when the number has not changed since the label's own last write.
TEST(NumberLabelTest, ShowsTheNumberWhateverWroteTheLabelLast) {
    engine::Engine engine;
    engine::RegisterUiTypes(engine.Types());
    auto& label = engine.CreateObject("Label").AddComponent<engine::Text>();
    NumberLabel shown;

    shown.Show(&label, 12);
    EXPECT_EQ(label.GetText(), "12");
    label.SetText("held");
    shown.Show(&label, 12);
    EXPECT_EQ(label.GetText(), "12");
    shown.Show(&label, -3);
    EXPECT_EQ(label.GetText(), "-3");
    shown.ShowRatio(&label, 3, 5);
    EXPECT_EQ(label.GetText(), "3/5");
    shown.Show(&label, 3);
    shown.ShowRatio(&label, 3, 0);
    EXPECT_EQ(label.GetText(), "3/0");
    shown.Show(nullptr, 4);  // a display without this label
}

}  // namespace
}  // namespace game::test
