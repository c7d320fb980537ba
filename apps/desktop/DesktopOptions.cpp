/*
 * Turns the command line into a DesktopOptions value or an error message. ParseDesktopArguments
 * walks the arguments once: it tries each as a flag, then as an option with a value through a
 * table of readers, and takes what is left as the content directory. Readers write straight into
 * the options being built and return false for a bad value, and the loop words the message. Rules
 * that join two options are checked after the loop, so their order on the command line does not
 * matter.
 */
#include "apps/desktop/DesktopOptions.h"

#include "apps/common/ParseInteger.h"

#include <functional>
#include <map>
#include <set>

namespace desktop {

namespace {

// Inclusive and per side: 16384x16384 is accepted, 16385x600 is refused.
constexpr int kLargestWindowSide = 16384;

// Splits at the first lower-case 'x', so "800x600" gives 800 and 600. Both sides are checked
// before either is written, so a refused size leaves the options as they were.
bool ParseWindowSize(std::string_view text, DesktopOptions& options) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const auto width = apps::ParseInteger<int>(text.substr(0, cross));
    const auto height = apps::ParseInteger<int>(text.substr(cross + 1));
    const auto fits = [](std::optional<int> side) { return side && *side > 0 && *side <= kLargestWindowSide; };
    if (!fits(width) || !fits(height)) return false;
    options.windowWidth = *width;
    options.windowHeight = *height;
    return true;
}

using ValueReader = std::function<bool(std::string_view, DesktopOptions&)>;

// The table is built on the first call and shared afterwards. Its keys are views of string
// literals, which live as long as the program.
const std::map<std::string_view, ValueReader>& OptionsWithValue() {
    static const std::map<std::string_view, ValueReader> readers{
        {"--seed",
         [](std::string_view text, DesktopOptions& options) {
             // A failed parse leaves the seed empty, which is also what makes the reader report
             // failure.
             options.seed = apps::ParseInteger<std::uint64_t>(text);
             return options.seed.has_value();
         }},
        {"--windowed", ParseWindowSize},
        {"--volume",
         [](std::string_view text, DesktopOptions& options) {
             const auto percent = apps::ParseInteger<int>(text);
             if (!percent || *percent < 0 || *percent > 100) return false;
             options.volumePercent = *percent;
             return true;
         }},
        {"--frames",
         [](std::string_view text, DesktopOptions& options) {
             // Stored before it is checked: after "--frames 0" the options hold 0, but the caller
             // drops them all on failure.
             options.frames = apps::ParseInteger<int>(text);
             return options.frames && *options.frames > 0;
         }},
        {"--pilot",
         [](std::string_view text, DesktopOptions& options) {
             options.pilot = std::string(text);
             // A leading dash is refused so that "--pilot --mute" is a bad value rather than a
             // pilot called "--mute".
             return !text.empty() && !text.starts_with('-');
         }},
        {"--screenshot",
         [](std::string_view text, DesktopOptions& options) {
             // An empty path means that no screenshot was asked for, so an empty value cannot be
             // accepted here.
             options.screenshot = std::filesystem::path(text);
             return !text.empty();
         }},
    };
    return readers;
}

// Returns whether the argument was a flag. Repeating one is harmless, as it only sets the same
// field to true again.
bool ReadFlag(std::string_view argument, DesktopOptions& options) {
    if (argument == "--fullscreen") options.fullscreen = true;
    else if (argument == "--mute") options.mute = true;
    else if (argument == "--autopilot") options.autopilot = true;
    else if (argument == "--watch") options.watch = true;
    else if (argument == "--help" || argument == "-h") options.help = true;
    else return false;
    return true;
}

ParsedArguments Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedArguments ParseDesktopArguments(std::span<const std::string_view> arguments,
                                      const std::filesystem::path& shippedContent) {
    DesktopOptions options;
    bool sawContent = false;
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // --help does not end the loop, so a mistake elsewhere on the line still gives an error
        // instead of options.
        if (ReadFlag(argument, options)) continue;
        if (const auto reader = OptionsWithValue().find(argument); reader != OptionsWithValue().end()) {
            if (!given.insert(argument).second) return Failure(std::string(argument) + " is given twice");
            if (i + 1 >= arguments.size()) return Failure(std::string(argument) + " needs a value");
            // Steps over the value so that the loop does not read it again: with "--volume 30" at
            // 0 and 1, the next argument read is 2.
            const std::string_view value = arguments[++i];
            if (!reader->second(value, options))
                return Failure("bad value for " + std::string(argument) + ": '" + std::string(value) + "'");
            continue;
        }
        if (argument.starts_with("-") || sawContent) return Failure("unexpected argument '" + std::string(argument) + "'");
        options.contentDirectory = std::filesystem::path(argument);
        sawContent = true;
    }
    // True when just one of the two is given: --frames alone compares true with false and fails,
    // while both or neither compare equal.
    if (options.frames.has_value() != !options.screenshot.empty())
        return Failure("--frames and --screenshot go together");
    if (options.pilot && !options.autopilot) return Failure("--pilot names the autopilot's pilot: it needs --autopilot");
    if (!sawContent) options.contentDirectory = shippedContent;
    return {options, {}};
}

const char* DesktopUsageText() {
    return "usage: velmora [CONTENT_DIR] [--seed S] [--windowed WxH] [--fullscreen] [--mute] [--volume P]\n"
           "               [--autopilot [--pilot NAME]] [--watch] [--frames N --screenshot FILE.png]\n"
           "  Plays the game in a window (540x960 unless --windowed says otherwise; F11 toggles\n"
           "  full screen). CONTENT_DIR defaults to the content the game ships with.\n"
           "  --seed S       replaces the content's random seed\n"
           "  --mute         no sound; --volume P sets the volume in percent (default 80)\n"
           "  --autopilot    the computer plays, from the menu on, and you watch; Escape quits\n"
           "  --pilot NAME   how it plays: 'perfect' (the default), or within a person's limits,\n"
           "                 'expert', 'casual' or another pilot profile of the content\n"
           "  --watch        reloads the content when one of its files changes and reopens the\n"
           "                 current scene; content errors are shown and the game plays on\n"
           "  --frames N --screenshot FILE.png\n"
           "                 runs N frames of 1/60 s, saves what the window shows and quits\n"
           "  Controls: drag with the left mouse button or a finger to steer; Space, the right\n"
           "  button or a second finger switches colour; arrow keys or WASD steer too. A gamepad\n"
           "  steers with the left stick and switches with A. Arrow keys or the d-pad move\n"
           "  the focus between buttons, Enter or A presses; M mutes; Escape or the gamepad's\n"
           "  Start pauses.\n";
}

}  // namespace desktop
