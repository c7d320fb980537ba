/*
 * Checks how text is measured, broken into lines, shrunk and aligned inside a box. Arrange and
 * LineTexts wrap the layout call and turn its lines back into strings, and expected positions are
 * computed from the font's metrics instead of being written out. Metrics are fractions of the font
 * size, and y grows upwards from the bottom of the box.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

const FontMetrics& Font() { return FontMetrics::Interface(); }

// A line holds a start and length in bytes of the text that was arranged, so the same text must be
// passed in here.
std::vector<std::string> LineTexts(std::string_view text, const TextLayout::Result& laidOut) {
    std::vector<std::string> lines;
    for (const TextLine& line : laidOut.lines) lines.emplace_back(text.substr(line.start, line.length));
    return lines;
}

TextLayout::Result Arrange(std::string_view text, float fontSize, Vec2 box,
                           TextAlignment alignment = TextAlignment::UpperLeft) {
    TextLayout::Result laidOut;
    TextLayout().Arrange(text, fontSize, box, alignment, laidOut);
    return laidOut;
}

// The figures come from DejaVu Sans itself (2048 units to the em).
TEST(TextLayoutTest, TheInterfaceFontsMetricsAreReadFromItsFile) {
    // An advance of 1401 units is 0.684 of the font size, so "AA" at size 10 is about 13.68 wide.
    // Ascent and descent, 1901 + 483, add up to the line height of 2384: there is no extra gap
    // between lines.
    EXPECT_FLOAT_EQ(Font().Advance(U'A'), 1401.0f / 2048);
    EXPECT_FLOAT_EQ(Font().Advance(U' '), 651.0f / 2048);
    EXPECT_FLOAT_EQ(Font().Advance(U'Ü'), 1499.0f / 2048);
    EXPECT_FLOAT_EQ(Font().Advance(U'\uE000'), 1229.0f / 2048) << "a character the font lacks";
    EXPECT_FLOAT_EQ(Font().Ascent(), 1901.0f / 2048);
    EXPECT_FLOAT_EQ(Font().Descent(), 483.0f / 2048);
    EXPECT_FLOAT_EQ(Font().LineHeight(), 2384.0f / 2048);
    EXPECT_FLOAT_EQ(TextLayout().Width("AA", 10), 2 * 1401.0f / 2048 * 10);
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAtLineBreaksAndAfterHyphens) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const float em = 20;
    const float aaa = TextLayout().Width("aaa", em);
    // A width of 2.5 words holds two words and a space, so the third word wraps. Spaces at a break
    // or at the edge of a line are dropped while those inside it stay, a hyphen remains on the
    // line it ends, an empty line is kept, and a width of 0 turns wrapping off.
    const std::vector<Case> cases{
        {"aaa aaa aaa", aaa * 2.5f, {"aaa aaa", "aaa"}},
        {"aaa aaa aaa", aaa, {"aaa", "aaa", "aaa"}},
        {"aaa   aaa", aaa * 10, {"aaa   aaa"}},
        {"aaa\n\naaa", aaa * 10, {"aaa", "", "aaa"}},
        {"aaa-aaa", aaa * 1.5f, {"aaa-", "aaa"}},
        {"  aaa  ", aaa * 10, {"aaa"}},
        {"aaa aaa aaa", 0, {"aaa aaa aaa"}},
    };
    for (const Case& test : cases) {
        const TextLayout::Result laidOut = Arrange(test.text, em, {test.width, 1000});
        EXPECT_EQ(LineTexts(test.text, laidOut), test.lines) << test.text << " in " << test.width;
        EXPECT_FLOAT_EQ(laidOut.fontSize, em) << test.text;
        for (const TextLine& line : laidOut.lines)
            EXPECT_FLOAT_EQ(line.width, TextLayout().Width(std::string_view(test.text).substr(line.start, line.length), em));
    }
}

TEST(TextLayoutTest, ATextTooBigForItsBoxShrinksUntilItFitsThenBreaksInsideWords) {
    const std::string text = "Unlocks elite rammers: 3x a rammer's health, faster charge";
    const float em = 24;
    // Two lines high at the full size, 2 * 1.1640625 * 24 = 55.875, which is too little for this
    // text at 24 and forces it to shrink.
    const Vec2 box{256, 2 * Font().LineHeight() * em};
    const TextLayout::Result shrunk = Arrange(text, em, box);
    EXPECT_LT(shrunk.fontSize, em);
    EXPECT_GE(shrunk.fontSize, em * TextLayout::kSmallestFitFraction);
    EXPECT_LE(static_cast<float>(shrunk.lines.size()) * Font().LineHeight() * shrunk.fontSize, box.y + 1e-3f);
    for (const TextLine& line : shrunk.lines) EXPECT_LE(line.width, box.x);

    // The word is wider than 60 even at 20, half the size asked for, where shrinking stops. Only
    // then is it broken inside, and joining the pieces shows that no character is lost or
    // repeated.
    const TextLayout::Result broken = Arrange("Superlongword", 40, {60, 1000});
    EXPECT_FLOAT_EQ(broken.fontSize, 20);
    EXPECT_GT(broken.lines.size(), 1u);
    std::string joined;
    for (const std::string& line : LineTexts("Superlongword", broken)) joined += line;
    EXPECT_EQ(joined, "Superlongword");
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, 60.0f);
}

TEST(TextLayoutTest, ALineInABoxLowerThanALineKeepsItsSize) {
    // A line at 60 is about 69.8 high, more than the box's 40, but a single line is not shrunk for
    // height alone.
    EXPECT_FLOAT_EQ(Arrange("START", 60, {400, 40}).fontSize, 60);
}

TEST(TextLayoutTest, TheAlignmentPlacesTheBlockOfLinesInTheBox) {
    const float em = 10;
    const Vec2 box{200, 100};
    const float width = TextLayout().Width("ab", em);
    const float ascent = Font().Ascent() * em;
    // One step between baselines plus the ascent and descent of a line, 11.64 + 11.64 = 23.28
    // here. The first baseline is therefore at about 90.72 for the upper, 52.36 for the middle and
    // 14 for the lower alignment.
    const float block = Font().LineHeight() * em + (Font().Ascent() + Font().Descent()) * em;
    struct Case {
        TextAlignment alignment;
        float x;
        float firstBaseline;
    };
    for (const Case& test : {Case{TextAlignment::UpperLeft, 0, box.y - ascent},
                             Case{TextAlignment::MiddleCenter, (box.x - width) / 2, (box.y + block) / 2 - ascent},
                             Case{TextAlignment::LowerRight, box.x - width, block - ascent}}) {
        const TextLayout::Result laidOut = Arrange("ab\nab", em, box, test.alignment);
        ASSERT_EQ(laidOut.lines.size(), 2u);
        EXPECT_FLOAT_EQ(laidOut.lines[0].origin.x, test.x) << static_cast<int>(test.alignment);
        EXPECT_FLOAT_EQ(laidOut.lines[0].origin.y, test.firstBaseline) << static_cast<int>(test.alignment);
        EXPECT_FLOAT_EQ(laidOut.lines[1].origin.y, test.firstBaseline - Font().LineHeight() * em);
    }
}

TEST(TextLayoutTest, BrokenUtf8IsLaidOutWithoutReadingPastTheText) {
    // A lone lead byte, a sequence cut before its last byte, and bytes that never occur in UTF-8.
    // The narrow box makes the layout look for breaks among them as well.
    for (const std::string& text : {std::string("\xC3"), std::string("ab\xE2\x82"), std::string("\xFF\xFE x")}) {
        const TextLayout::Result laidOut = Arrange(text, 20, {5, 1000});
        for (const TextLine& line : laidOut.lines) EXPECT_LE(line.start + line.length, text.size());
    }
}

TEST(TextLayoutTest, PlacedLinesMoveWithTheBoxCorner) {
    const TextLayout::Result laidOut = Arrange("ab", 10, {100, 50});
    // Starts with two leftover lines to show that PlaceAt replaces the contents of the vector
    // rather than adding to them.
    std::vector<TextLine> placed{TextLine{}, TextLine{}};
    laidOut.PlaceAt({30, 40}, placed);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].origin, (laidOut.lines[0].origin + Vec2{30, 40}));
}

}  // namespace
}  // namespace engine
