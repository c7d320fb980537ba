#pragma once

#include "engine/text/TextLayout.h"

#include <string>
#include <string_view>

namespace engine {

// A text's layout kept while the text, its size, its box and its alignment stay
// as they were: labels are laid out every frame and change rarely.
class KeptTextLayout {
public:
    const TextLayout::Result& Arrange(std::string_view text, float fontSize, Vec2 box, TextAlignment alignment);

private:
    TextLayout layout_;
    bool arranged_ = false;
    std::string text_;
    float fontSize_ = 0;
    Vec2 box_;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    TextLayout::Result result_;
};

}  // namespace engine
