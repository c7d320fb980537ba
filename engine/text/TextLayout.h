#pragma once

#include "engine/math/Vec2.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/TextAlignment.h"
#include "engine/text/TextLine.h"

#include <string_view>
#include <vector>

namespace engine {

// Breaks a text into lines that fit a box and places them by an alignment, from
// one font's metrics, so every front end draws the same lines.
//
// Lines break at '\n', and where the next word would not fit the box's width:
// between words, or after a hyphen inside one. A text that still does not fit
// (a word wider than the box, or more lines than the box is tall) is laid out
// again at a smaller size, down to half the size asked for; there a word too
// wide is broken between characters. A box of no width does not wrap.
class TextLayout {
public:
    struct Result {
        float fontSize = 0;  // the size the lines are laid out at
        std::vector<TextLine> lines;

        // Replaces `placed` with the lines moved from the box's corner to `corner`.
        void PlaceAt(Vec2 corner, std::vector<TextLine>& placed) const;
    };

    explicit TextLayout(const FontMetrics& font = FontMetrics::Interface()) : font_(font) {}

    // `lines` get origins relative to the box's bottom-left corner.
    void Arrange(std::string_view text, float fontSize, Vec2 box, TextAlignment alignment, Result& out) const;
    // The advances of a text's characters at a size, in pixels.
    float Width(std::string_view text, float fontSize) const;

    static constexpr float kSmallestFitFraction = 0.5f;
    static constexpr float kFitStep = 0.92f;

private:
    // False when a word is wider than `width` and words may not be broken.
    bool Break(std::string_view text, float width, float fontSize, bool breakWords, std::vector<TextLine>& lines) const;
    bool BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, float width, float fontSize,
                        bool breakWords, std::vector<TextLine>& lines) const;
    void BreakWord(std::string_view text, TextLine word, float width, float fontSize,
                   std::vector<TextLine>& lines) const;
    bool Fits(const std::vector<TextLine>& lines, float fontSize, float height) const;
    void Place(std::vector<TextLine>& lines, float fontSize, Vec2 box, TextAlignment alignment) const;
    float Measure(std::string_view text, std::size_t begin, std::size_t end, float fontSize) const;

    const FontMetrics& font_;
};

}  // namespace engine
