#pragma once

#include "engine/math/Color.h"
#include "engine/render/RenderPrimitive.h"
#include "engine/render/ScreenRect.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLine.h"

#include <string>
#include <vector>

namespace engine {

enum class UiDrawKind { Rect, Image, Text };

// One thing the interface draws, in screen pixels: a filled rect, an image (its
// sprite's shapes already fitted to the rect) or a text laid out in lines inside
// the rect (TextLayout).
struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Rect;
    ScreenRect rect;
    Color color;
    std::vector<RenderPrimitive> shapes;  // image
    std::string text;                     // text
    float fontSize = 0;                   // text, in screen pixels, as its lines are laid out
    TextAlignment alignment = TextAlignment::MiddleCenter;
    std::vector<TextLine> lines;  // text, in screen pixels
};

}  // namespace engine
