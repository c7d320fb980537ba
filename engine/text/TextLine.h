#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>

namespace engine {

// One laid-out line of a text: which bytes of the text it shows (the spaces
// where it broke and the line breaks are left out), where its baseline starts
// (the left end, in pixels, y up) and how wide its characters are together.
struct TextLine {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    Vec2 origin;
    float width = 0;
};

}  // namespace engine
