/*
 * Checks how command line arguments become desktop options, without opening a window. Parsing
 * gives either options or an error text, so accepted input is checked through the options and
 * refused input through the exact message. The cases cover the defaults, each option set together,
 * and the ways an argument list can be wrong by itself or in combination.
 */
#include "apps/desktop/DesktopOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace desktop {
namespace {

// Passes "shipped" as the content directory to fall back on, so a test can tell the default from a
// directory named in the arguments.
ParsedArguments Parse(std::vector<std::string_view> arguments) { return ParseDesktopArguments(arguments, "shipped"); }

TEST(DesktopOptionsTest, WithoutArgumentsTheShippedContentPlaysInAPortraitWindowWithSound) {
    const ParsedArguments parsed = Parse({});
    ASSERT_TRUE(parsed.options);
    EXPECT_EQ(parsed.options->contentDirectory, "shipped");
    EXPECT_EQ(parsed.options->windowWidth, 540);
    EXPECT_EQ(parsed.options->windowHeight, 960);
    EXPECT_FALSE(parsed.options->fullscreen);
    EXPECT_FALSE(parsed.options->mute);
    // Seed and frames are optional values: these checks ask whether one was given, not whether it
    // is zero.
    EXPECT_FALSE(parsed.options->seed);
    EXPECT_FALSE(parsed.options->frames);
}

TEST(DesktopOptionsTest, ReadsEveryOptionInAnyOrder) {
    // The content directory is the one argument without a leading option, and it stands between
    // two options here to show that its position does not matter.
    const ParsedArguments parsed = Parse({"--mute", "--seed", "42", "mine", "--windowed", "720x1280", "--fullscreen",
                                          "--volume", "35", "--screenshot", "out.png", "--frames", "90", "--autopilot",
                                          "--pilot", "casual", "--watch"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const DesktopOptions& options = *parsed.options;
    EXPECT_EQ(options.contentDirectory, "mine");
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.windowWidth, 720);
    EXPECT_EQ(options.windowHeight, 1280);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_TRUE(options.mute);
    EXPECT_EQ(options.volumePercent, 35);
    EXPECT_EQ(options.frames, 90);
    EXPECT_EQ(options.screenshot, "out.png");
    EXPECT_TRUE(options.autopilot);
    EXPECT_EQ(options.pilot, "casual");
    EXPECT_FALSE(Parse({}).options->autopilot);
    EXPECT_FALSE(Parse({"--autopilot"}).options->pilot) << "the perfect pilot unless another is named";
    EXPECT_TRUE(options.watch);
    EXPECT_FALSE(Parse({}).options->watch);
    EXPECT_TRUE(Parse({"--help"}).options->help);
}

TEST(DesktopOptionsTest, RefusesWhatItDoesNotUnderstandAndSaysWhy) {
    // Each row pairs arguments with the whole expected message. An option at the end of the list
    // lacks a value, but one followed by another option takes that as its value, so `--pilot
    // --mute` reports '--mute' as bad. A repeat is refused even when both values agree, as with
    // the two volumes of 10.
    const struct {
        std::vector<std::string_view> arguments;
        std::string error;
    } cases[] = {
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "bad value for --seed: '-1'"},
        {{"--windowed", "540"}, "bad value for --windowed: '540'"},
        {{"--windowed", "0x960"}, "bad value for --windowed: '0x960'"},
        {{"--windowed", "540x960x2"}, "bad value for --windowed: '540x960x2'"},
        {{"--volume", "101"}, "bad value for --volume: '101'"},
        {{"--frames", "0", "--screenshot", "a.png"}, "bad value for --frames: '0'"},
        {{"--frames", "10"}, "--frames and --screenshot go together"},
        {{"--screenshot", "a.png"}, "--frames and --screenshot go together"},
        {{"--speed", "2"}, "unexpected argument '--speed'"},
        {{"one", "two"}, "unexpected argument 'two'"},
        {{"--pilot", "casual"}, "--pilot names the autopilot's pilot: it needs --autopilot"},
        {{"--autopilot", "--pilot", "--mute"}, "bad value for --pilot: '--mute'"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--frames", "5", "--screenshot", "a.png", "--frames", "9"}, "--frames is given twice"},
        {{"--volume", "10", "--mute", "--volume", "10"}, "--volume is given twice"},
    };
    for (const auto& [arguments, error] : cases) {
        const ParsedArguments parsed = Parse(arguments);
        // The expected message doubles as the failure text, which shows which row was wrongly
        // accepted.
        EXPECT_FALSE(parsed.options) << error;
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
}  // namespace desktop
