#pragma once

#include "engine/text/KeptTextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/text/TextAlignment.h"

#include <string>

namespace engine {

// A label, broken into lines that fit its rect (smaller when it does not fit at
// its size; see TextLayout). Glyphs are the front end's business: the render list
// carries the string, its lines and the size they are laid out at. Labels let
// presses through unless made pointer targets.
class Text final : public Graphic {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // In reference pixels.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    TextAlignment Alignment() const { return alignment_; }
    void SetAlignment(TextAlignment alignment) { alignment_ = alignment; }

    void AppendDrawItems(const UiFrame& frame, DrawItemSink& out) const override;

    static void Reflect(TypeBuilder<Text>& type);

private:
    std::string text_;
    float fontSize_ = 40;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
    mutable KeptTextLayout layout_;
};

}  // namespace engine
