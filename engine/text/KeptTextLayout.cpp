/*
 * Lays a text out again when any of the four inputs differs from the last call's; the returned
 * reference is to one result, overwritten by the next layout.
 */
#include "engine/text/KeptTextLayout.h"

namespace engine {

const TextLayout::Result& KeptTextLayout::Arrange(std::string_view text, float fontSize, Vec2 box,
                                                  TextAlignment alignment) {
    if (arranged_ && text == text_ && fontSize == fontSize_ && box == box_ && alignment == alignment_) return result_;
    layout_.Arrange(text, fontSize, box, alignment, result_);
    arranged_ = true;
    text_.assign(text);
    fontSize_ = fontSize;
    box_ = box;
    alignment_ = alignment;
    return result_;
}

}  // namespace engine
