/*
 * Compares numbers with their exact text: the fewest digits that read back as the same value, with
 * a signed exponent of at least two digits at the large and small ends.
 */
#include "engine/ui/NumberText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace engine {
namespace {

struct FloatText {
    float value;
    std::string text;
};

TEST(NumberTextTest, FloatsTakeTheFewestDigitsThatReadBackAsTheSameFloat) {
    // 12345678 is written out while the smaller 1e7 gets an exponent, so magnitude alone does not
    // choose the form.
    const std::vector<FloatText> cases = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {12.0f, "12"},
        {-2.25f, "-2.25"},
        {1.0f / 3.0f, "0.33333334"},
        {100.0f, "100"},
        {12345678.0f, "12345678"},
        {1e7f, "1E+07"},
        {1.5e20f, "1.5E+20"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const FloatText& c : cases) {
        EXPECT_EQ(NumberText(c.value), c.text) << c.text;
        // NaN is unequal to itself and would fail the read-back, while 0 equals -0, so the
        // comparison could not see a lost sign.
        if (c.value == c.value && c.value != 0) {
            EXPECT_EQ(std::stof(NumberText(c.value)), c.value) << c.text;
        }
    }
}

TEST(NumberTextTest, IntegersAndDoublesAreWrittenTheSameWay) {
    EXPECT_EQ(NumberText(12), "12");
    EXPECT_EQ(NumberText(-7), "-7");
    // This is 2^53 + 1, which a double cannot hold; a detour through double would lose the last
    // digit.
    EXPECT_EQ(NumberText(9007199254740993LL), "9007199254740993");
    EXPECT_EQ(NumberText(0.1), "0.1");
    EXPECT_EQ(NumberText(static_cast<double>(0.1f)), "0.10000000149011612");
    EXPECT_EQ(NumberText(123456789012345.0), "123456789012345");
    EXPECT_EQ(NumberText(1e15), "1E+15");
}

}  // namespace
}  // namespace engine
