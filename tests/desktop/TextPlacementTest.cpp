/*
 * Checks where PlaceText puts a text's top-left corner in a box, with y growing downwards, for
 * nine alignments and for a text larger than its box.
 */
#include "apps/desktop/TextPlacement.h"

#include <gtest/gtest.h>

namespace desktop {
namespace {

using engine::TextAlignment;
using engine::Vec2;

TEST(TextPlacementTest, EachAlignmentPutsTheTextAtItsCornerEdgeOrCentre) {
    // A box of 200x100 at (10, 20); a text of 50x20 has 150x80 to spare.
    const struct {
        TextAlignment alignment;
        Vec2 topLeft;
    } cases[] = {
        {TextAlignment::UpperLeft, {10, 20}},    {TextAlignment::UpperCenter, {85, 20}},
        {TextAlignment::UpperRight, {160, 20}},  {TextAlignment::MiddleLeft, {10, 60}},
        {TextAlignment::MiddleCenter, {85, 60}}, {TextAlignment::MiddleRight, {160, 60}},
        {TextAlignment::LowerLeft, {10, 100}},   {TextAlignment::LowerCenter, {85, 100}},
        {TextAlignment::LowerRight, {160, 100}},
    };
    for (const auto& [alignment, topLeft] : cases) {
        // Centring takes half of the spare room: 10 + 150 / 2 = 85 and 20 + 80 / 2 = 60.
        EXPECT_EQ(PlaceText({10, 20}, {200, 100}, {50, 20}, alignment), topLeft) << static_cast<int>(alignment);
    }
}

TEST(TextPlacementTest, ATextLargerThanItsBoxOverflowsEvenlyWhenCentred) {
    // The spare room is negative here: (100 - 140) / 2 = -20 and (20 - 40) / 2 = -10.
    EXPECT_EQ(PlaceText({0, 0}, {100, 20}, {140, 40}, TextAlignment::MiddleCenter), (Vec2{-20, -10}));
}

}  // namespace
}  // namespace desktop
