/*
 * Lays text out by trial: Arrange breaks it at the size asked for, shrinks and breaks again until
 * the lines fit the box, then places them. Break splits at newlines, BreakParagraph fills lines
 * word by word, and BreakWord cuts a word that is too wide once the smallest size is reached.
 * Lines record byte ranges of the text, so they are meaningful only together with that same text.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sums of float advances may land a hair above the width they were compared with.
constexpr float kWidthTolerance = 1e-3f;
constexpr char32_t kReplacement = 0xFFFD;

struct Decoded {
    char32_t character;
    std::size_t length;
};

// One character of UTF-8 at `at`; a broken sequence reads as one replacement character a byte.
Decoded DecodeAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    // A continuation byte (0x80 to 0xBF) cannot lead a sequence and gets length 0. Broken input
    // returns length 1, so callers still advance.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return {kReplacement, 1};
    // Keeps the payload bits of the lead byte. For E2 82 AC the mask is 0x0F, leaving 2; the next
    // two bytes turn that into 0x82 and then 0x20AC.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
        if ((byte(at + next) & 0xC0) != 0x80) return {kReplacement, 1};
        character = (character << 6) | (byte(at + next) & 0x3F);
    }
    return {character, length};
}

TextLine Span(std::size_t start, std::size_t end, float width) {
    return {.start = static_cast<std::uint32_t>(start),
            .length = static_cast<std::uint32_t>(end - start),
            .origin = {},
            .width = width};
}

// Vertical part of an alignment: 0 top, 1 middle, 2 bottom; horizontal: 0 left, 1 centre, 2 right.
float Fraction(int part) { return static_cast<float>(part) / 2; }

}  // namespace

void TextLayout::Arrange(std::string_view text, float fontSize, Vec2 box, TextAlignment alignment, Result& out) const {
    out.lines.clear();
    out.fontSize = fontSize;
    // Returning here leaves no lines; past this point Break adds at least one, which Place relies
    // on.
    if (text.empty() || fontSize <= 0) return;
    const float smallest = fontSize * kSmallestFitFraction;
    float size = fontSize;
    // A failed Break may leave the lines of earlier words behind, hence the clear before each
    // retry. From size 20 the tries run 20, 18.4, 16.9 and so on; the ninth step would fall below
    // 10 and is clamped to it.
    while (!Break(text, box.x, size, false, out.lines) || !Fits(out.lines, size, box.y)) {
        out.lines.clear();
        size *= kFitStep;
        if (size <= smallest) {
            size = smallest;
            // With word breaking allowed Break cannot fail. Fits is not asked again, so lines at
            // this size may overflow the box's height.
            Break(text, box.x, size, true, out.lines);
            break;
        }
    }
    out.fontSize = size;
    Place(out.lines, size, box, alignment);
}

void TextLayout::Result::PlaceAt(Vec2 corner, std::vector<TextLine>& placed) const {
    placed.assign(lines.begin(), lines.end());
    for (TextLine& line : placed) line.origin += corner;
}

float TextLayout::Width(std::string_view text, float fontSize) const {
    return Measure(text, 0, text.size(), fontSize);
}

bool TextLayout::Break(std::string_view text, float width, float fontSize, bool breakWords,
                       std::vector<TextLine>& lines) const {
    std::size_t begin = 0;
    while (true) {
        // Without another newline the end is the text's size, which marks the last paragraph. A
        // text ending in a newline therefore gets one more, empty line.
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        if (!BreakParagraph(text, begin, end, width, fontSize, breakWords, lines)) return false;
        if (end == text.size()) return true;
        begin = end + 1;
    }
}

// Bytes are compared one by one: a space or a hyphen is never part of a longer
// UTF-8 sequence.
bool TextLayout::BreakParagraph(std::string_view text, std::size_t begin, std::size_t end, float width,
                                float fontSize, bool breakWords, std::vector<TextLine>& lines) const {
    const bool wraps = width > 0;
    TextLine line = Span(begin, begin, 0);
    bool lineHasWord = false;
    std::size_t at = begin;
    while (at < end) {
        std::size_t wordStart = at;
        while (wordStart < end && text[wordStart] == ' ') ++wordStart;
        // Trailing spaces end up in no line and add no width.
        if (wordStart == end) break;
        std::size_t wordEnd = wordStart;
        while (wordEnd < end && text[wordEnd] != ' ') {
            ++wordEnd;
            // The hyphen stays with the part before it: "well-known" is taken as "well-" and then
            // "known".
            if (text[wordEnd - 1] == '-' && wordEnd < end && text[wordEnd] != ' ') break;
        }
        at = wordEnd;
        if (lineHasWord) {
            // Measuring from the line's end, not from the word's start, counts the spaces between
            // them.
            const float extended = line.width + Measure(text, line.start + line.length, wordEnd, fontSize);
            if (!wraps || extended <= width + kWidthTolerance) {
                line.length = static_cast<std::uint32_t>(wordEnd - line.start);
                line.width = extended;
                continue;
            }
            lines.push_back(line);
        }
        line = Span(wordStart, wordEnd, Measure(text, wordStart, wordEnd, fontSize));
        lineHasWord = true;
        if (wraps && line.width > width + kWidthTolerance) {
            // Makes Arrange try a smaller size.
            if (!breakWords) return false;
            BreakWord(text, line, width, fontSize, lines);
            // The last piece becomes the open line again, so following words can join it.
            line = lines.back();
            lines.pop_back();
        }
    }
    // A paragraph without words still adds a line of zero length, which keeps blank lines their
    // height.
    lines.push_back(line);
    return true;
}

// As many characters a line as fit, at least one.
void TextLayout::BreakWord(std::string_view text, TextLine word, float width, float fontSize,
                           std::vector<TextLine>& lines) const {
    const std::size_t end = word.start + word.length;
    TextLine piece = Span(word.start, word.start, 0);
    for (std::size_t at = word.start; at < end;) {
        const Decoded decoded = DecodeAt(text, at);
        const float advance = font_.Advance(decoded.character) * fontSize;
        // The length check lets a character wider than the box have its own line instead of
        // pushing an empty piece first.
        if (piece.length > 0 && piece.width + advance > width + kWidthTolerance) {
            lines.push_back(piece);
            piece = Span(at, at, 0);
        }
        piece.length += static_cast<std::uint32_t>(decoded.length);
        piece.width += advance;
        at += decoded.length;
    }
    lines.push_back(piece);
}

// A box of no height, or one lower than a line, still takes one line.
bool TextLayout::Fits(const std::vector<TextLine>& lines, float fontSize, float height) const {
    if (height <= 0) return true;
    // The tolerance keeps a ratio rounded to just under a whole number from losing a line. A
    // height of 50 with lines of 24 has room for 2.
    const float room = std::floor(height / (font_.LineHeight() * fontSize) + kWidthTolerance);
    return static_cast<float>(lines.size()) <= std::max(1.0f, room);
}

// The block of lines runs from the first line's ascent to the last line's descent.
void TextLayout::Place(std::vector<TextLine>& lines, float fontSize, Vec2 box, TextAlignment alignment) const {
    // Relies on the enumerators' order, three to a row: LowerCenter is 7, giving row 2 and column
    // 1, so fractions 1 and 0.5.
    const int index = static_cast<int>(alignment);
    const float lineHeight = font_.LineHeight() * fontSize;
    const float block = static_cast<float>(lines.size() - 1) * lineHeight + (font_.Ascent() + font_.Descent()) * fontSize;
    // The y axis points up: a bottom alignment gives top equal to block, so the block rests on 0.
    const float top = box.y - (box.y - block) * Fraction(index / 3);
    const float horizontal = Fraction(index % 3);
    float baseline = top - font_.Ascent() * fontSize;
    for (TextLine& line : lines) {
        line.origin = {(box.x - line.width) * horizontal, baseline};
        baseline -= lineHeight;
    }
}

float TextLayout::Measure(std::string_view text, std::size_t begin, std::size_t end, float fontSize) const {
    float width = 0;
    for (std::size_t at = begin; at < end;) {
        const Decoded decoded = DecodeAt(text, at);
        width += font_.Advance(decoded.character);
        at += decoded.length;
    }
    return width * fontSize;
}

}  // namespace engine
