#include "apps/desktop/TextPlacement.h"

namespace desktop {

using engine::TextAlignment;
using engine::Vec2;

namespace {

// 0 for the start of an axis, 0.5 for its middle, 1 for its end.
Vec2 AlignmentFractions(TextAlignment alignment) {
    const int index = static_cast<int>(alignment);
    return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

}  // namespace

Vec2 PlaceText(Vec2 boxTopLeft, Vec2 boxSize, Vec2 textSize, TextAlignment alignment) {
    const Vec2 fractions = AlignmentFractions(alignment);
    const Vec2 room = boxSize - textSize;
    return {boxTopLeft.x + room.x * fractions.x, boxTopLeft.y + room.y * fractions.y};
}

}  // namespace desktop
