#pragma once

#include "engine/math/Vec2.h"
#include "engine/ui/TextAlignment.h"

namespace desktop {

// Where the top-left corner of a rendered text goes inside a box, both in window
// pixels (y down): the alignment's vertical part picks top, middle or bottom, its
// horizontal part left, centre or right. A text larger than the box overflows it
// evenly on the centred axes.
engine::Vec2 PlaceText(engine::Vec2 boxTopLeft, engine::Vec2 boxSize, engine::Vec2 textSize,
                       engine::TextAlignment alignment);

}  // namespace desktop
