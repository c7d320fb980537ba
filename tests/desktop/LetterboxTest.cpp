/*
 * Checks how Letterbox fits a 1080x1920 canvas into a window and converts points and movements
 * between the two.
 */
#include "apps/desktop/Letterbox.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using engine::Vec2;

constexpr Vec2 kCanvas{1080, 1920};

TEST(LetterboxTest, AWiderWindowGetsBarsLeftAndRightAndATallerOneAboveAndBelow) {
    // The height limits the scale: 960 / 1920 = 0.5 makes the canvas 540 wide, which leaves (1920
    // - 540) / 2 = 690 on either side.
    const Letterbox wide = Letterbox::Fit(kCanvas, {1920, 960});
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);
    EXPECT_EQ(wide.offset, (Vec2{690, 0}));
    const Letterbox tall = Letterbox::Fit(kCanvas, {540, 1200});
    EXPECT_FLOAT_EQ(tall.scale, 0.5f);
    EXPECT_EQ(tall.offset, (Vec2{0, 120}));
}

TEST(LetterboxTest, CanvasPointsAreYUpFromTheBottomAndWindowPointsYDownFromTheTop) {
    const Letterbox box = Letterbox::Fit(kCanvas, {1920, 960});
    EXPECT_EQ(box.ToWindow({0, 0}), (Vec2{690, 960}));
    EXPECT_EQ(box.ToWindow({1080, 1920}), (Vec2{1230, 0}));
    EXPECT_EQ(box.ToCanvas({690, 960}), (Vec2{0, 0}));
    EXPECT_EQ(box.ToCanvas(box.ToWindow({300, 700})), (Vec2{300, 700}));
    EXPECT_EQ(box.MovementToCanvas({10, 5}), (Vec2{20, -10})) << "a movement ignores the bars";
}

}  // namespace
}  // namespace desktop
