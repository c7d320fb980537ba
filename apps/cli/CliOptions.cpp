/*
 * Turns the words after the program name into a CliOptions, or into one message saying what is
 * wrong with them. ParseArguments settles help first, then the command and its directory, and
 * hands what is left to the command's own option reader, which fills the same CliOptions in place.
 * The small readers return a message, and an empty string means the value was taken, so callers
 * stop at the first text they get. An option that takes a value is refused when given twice, found
 * out from a member already set or, where the member has a default, from a local that remembers
 * it.
 */
#include "apps/cli/CliOptions.h"

#include "apps/common/ParseInteger.h"
#include "apps/common/SameName.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cli {

namespace {

// A day of game time: a run of the first scene is a look at it, not a soak.
constexpr double kLongestRunSeconds = 86400;

// Floating from_chars is missing from some standard libraries the project builds with.
std::optional<double> ParseSeconds(std::string_view text) {
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // strtod stops at the first character it cannot use, so for "5s" `end` points at the s and the
    // text is refused. An empty text would leave `end` at the start, which is also its end, and
    // has to be tested apart. The range is written as a negation because these comparisons are
    // false for NaN, so "nan" is refused too.
    if (copy.empty() || end != copy.c_str() + copy.size() || !(value >= 0 && value <= kLongestRunSeconds))
        return std::nullopt;
    return value;
}

// Goes by the first character alone, so "-5" counts as an option, and an empty text does not.
bool IsOption(std::string_view argument) { return argument.starts_with('-'); }

// "<what> '<text>'", as every message names the argument it is about.
std::string Named(std::string_view what, std::string_view text) {
    std::string message(what);
    return message.append(" '").append(text).append("'");
}

std::string Unexpected(std::string_view argument) {
    return Named(IsOption(argument) ? "unknown option" : "unexpected argument", argument);
}

// What an option's value should be, and what was found instead of one.
std::string ExpectedValue(std::string_view option, const char* expected, const std::string_view* value) {
    // The text ends in "found" so that both endings fit: "--seed expects a whole number, found
    // 'x'" for a bad value, and "found nothing" for a null one.
    const std::string what = std::string(option) + " expects " + expected + ", found";
    return value ? Named(what, *value) : what + " nothing";
}

std::string ParseSeed(const std::string_view* value, CliOptions& parsed) {
    if (parsed.seed) return "--seed is given twice";
    // A missing value and one that is no whole number both leave the seed unset; ExpectedValue
    // tells them apart by the pointer.
    parsed.seed = value ? apps::ParseInteger<std::uint64_t>(*value) : std::nullopt;
    return parsed.seed ? std::string() : ExpectedValue("--seed", "a whole number", value);
}

// Reads "--seconds N" and "--seed S" in any order, each at most once.
std::string ParseRunOptions(std::span<const std::string_view> options, CliOptions& parsed) {
    // `seconds` starts at 5, so the member cannot show whether the option was given.
    bool sawSeconds = false;
    // Options and values come in pairs: with "--seconds 10 --seed 7" the loop looks at places 0
    // and 2. An option in last place gets a null value.
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string_view option = options[i];
        const std::string_view* value = i + 1 < options.size() ? &options[i + 1] : nullptr;
        if (option == "--seconds") {
            if (sawSeconds) return "--seconds is given twice";
            const auto seconds = value ? ParseSeconds(*value) : std::nullopt;
            if (!seconds) return ExpectedValue(option, "a number of seconds from 0 to 86400", value);
            parsed.seconds = *seconds;
            sawSeconds = true;
        } else if (option == "--seed") {
            if (auto error = ParseSeed(value, parsed); !error.empty()) return error;
        } else {
            return Unexpected(option);
        }
    }
    return {};
}

// A value naming a file or directory: present, not empty and not the next option.
std::string ParsePath(std::string_view option, const std::string_view* value, std::filesystem::path& path) {
    // An empty path means not given yet, which is why an empty value has to be refused below.
    if (!path.empty()) return std::string(option) + " is given twice";
    if (!value || value->empty() || IsOption(*value)) return ExpectedValue(option, "a file name", value);
    path = std::filesystem::path(*value);
    return {};
}

// A count of at least 1, given once.
std::string ParseCount(std::string_view option, const char* expected, const std::string_view* value,
                       std::optional<int>& count) {
    if (count) return std::string(option) + " is given twice";
    count = value ? apps::ParseInteger<int>(*value) : std::nullopt;
    if (count && *count >= 1) return {};
    // "--runs 0" parses as a number but is below 1; the reset keeps it from reaching the caller as
    // a count.
    count.reset();
    return ExpectedValue(option, expected, value);
}

// A recording holds one run: with several there would be no telling which to keep.
std::string CheckRecordedRuns(const CliOptions& parsed) {
    if (parsed.recordFile.empty()) return {};
    if (parsed.runs != 1) return "--record records one run, found --runs " + std::to_string(parsed.runs);
    if (parsed.ship == "all") return "--record records one run, found --ship all";
    return {};
}

// Reads "--autopilot" (required: the autopilot is the only player a headless run has),
// "--runs N", "--seed S", "--ship K", "--pilot P", "--jobs J", "--data DIR", "--json FILE"
// and "--record FILE" in any order.
std::string ParsePlayOptions(std::span<const std::string_view> options, CliOptions& parsed) {
    bool sawAutopilot = false;
    // `runs` and `jobs` have defaults of 1 in CliOptions, so ParseCount gets optionals that can
    // show a second "--runs".
    std::optional<int> runs;
    std::optional<int> jobs;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const std::string_view option = options[i];
        if (option == "--autopilot") {
            sawAutopilot = true;
            // This option has no value, so it must not reach the step that takes the next
            // argument.
            continue;
        }
        // Takes the value and moves past it: in "--runs 3 --autopilot" the first turn reads places
        // 0 and 1, and the loop's own step leads to 2. At the end of the list the value is null,
        // which the readers report as "found nothing".
        const std::string_view* value = i + 1 < options.size() ? &options[++i] : nullptr;
        std::string error;
        if (option == "--runs") {
            error = ParseCount(option, "a number of runs of at least 1", value, runs);
        } else if (option == "--jobs") {
            error = ParseCount(option, "a number of parallel runs of at least 1", value, jobs);
        } else if (option == "--seed") {
            error = ParseSeed(value, parsed);
        } else if (option == "--ship") {
            if (parsed.ship) return "--ship is given twice";
            // Refusing a leading dash catches a forgotten value: "--ship --jobs 2" is reported as
            // --ship having found '--jobs'.
            if (!value || value->empty() || IsOption(*value))
                return ExpectedValue(option, "a ship's index or name, or 'all'", value);
            // Ship names are matched in any case, and so is the word that means every ship.
            parsed.ship = apps::SameName(*value, "all") ? std::string("all") : std::string(*value);
        } else if (option == "--pilot") {
            if (parsed.pilot) return "--pilot is given twice";
            if (!value || value->empty() || IsOption(*value)) return ExpectedValue(option, "a pilot's name", value);
            parsed.pilot = std::string(*value);
        } else if (option == "--json") {
            error = ParsePath(option, value, parsed.jsonFile);
        } else if (option == "--data") {
            error = ParsePath(option, value, parsed.dataDirectory);
        } else if (option == "--record") {
            error = ParsePath(option, value, parsed.recordFile);
        } else {
            return Unexpected(option);
        }
        if (!error.empty()) return error;
    }
    // Merged before CheckRecordedRuns, which compares `parsed.runs` with 1; an option not given
    // keeps the default.
    parsed.runs = runs.value_or(parsed.runs);
    parsed.jobs = jobs.value_or(parsed.jobs);
    if (!sawAutopilot) return "'play' needs --autopilot: there is no other player without a screen";
    return CheckRecordedRuns(parsed);
}

// "replay FILE [--content DIR]".
ParsedArguments ParseReplay(std::span<const std::string_view> arguments) {
    ParsedArguments parsed;
    parsed.options.command = Command::Replay;
    if (arguments.size() < 2 || IsOption(arguments[1])) {
        const std::string what = "'replay' expects a recording file";
        // Only the message counts here: the options go back in their default state, with
        // Command::Help.
        return {{}, arguments.size() < 2 ? what : Named(what + ", found", arguments[1])};
    }
    parsed.options.replayFile = std::filesystem::path(arguments[1]);
    const auto options = arguments.subspan(2);
    for (std::size_t i = 0; i < options.size() && parsed.error.empty(); ++i) {
        if (options[i] != "--content") {
            parsed.error = Unexpected(options[i]);
        } else if (!parsed.options.contentDirectory.empty()) {
            parsed.error = "--content is given twice";
        } else if (i + 1 >= options.size() || IsOption(options[i + 1])) {
            parsed.error = ExpectedValue("--content", "a content directory", i + 1 < options.size() ? &options[i + 1] : nullptr);
        } else {
            parsed.options.contentDirectory = std::filesystem::path(options[++i]);
        }
    }
    return parsed;
}

// "help" counts only as the first word, so a directory of that name still works in "run help",
// while --help and -h count anywhere, even after arguments that are wrong.
bool AsksForHelp(std::span<const std::string_view> arguments) {
    if (!arguments.empty() && arguments[0] == "help") return true;
    return std::any_of(arguments.begin(), arguments.end(),
                       [](std::string_view a) { return a == "--help" || a == "-h"; });
}

}  // namespace

// Callers have to look at `error` before `command`, as several failures return default options,
// whose command is Help.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
    ParsedArguments parsed;
    // The default command is Help, so returning the untouched options asks for the usage text.
    if (AsksForHelp(arguments)) return parsed;
    if (arguments.empty()) return {{}, "expected a command"};
    const std::string_view command = arguments[0];
    if (command == "replay") return ParseReplay(arguments);
    if (command == "check-content") {
        parsed.options.command = Command::CheckContent;
    } else if (command == "run") {
        parsed.options.command = Command::Run;
    } else if (command == "play") {
        parsed.options.command = Command::Play;
    } else {
        return {{}, Named(IsOption(command) ? "unknown option" : "unknown command", command)};
    }
    // check-content, run and play share this shape: the directory comes right after the command,
    // before the options.
    if (arguments.size() < 2 || IsOption(arguments[1])) {
        std::string what = "'";
        what.append(command).append("' expects a content directory");
        return {{}, arguments.size() < 2 ? what : Named(what + ", found", arguments[1])};
    }
    parsed.options.contentDirectory = std::filesystem::path(arguments[1]);
    const auto options = arguments.subspan(2);
    if (parsed.options.command == Command::CheckContent) {
        if (!options.empty()) parsed.error = Unexpected(options[0]);
    } else if (parsed.options.command == Command::Play) {
        parsed.error = ParsePlayOptions(options, parsed.options);
    } else {
        parsed.error = ParseRunOptions(options, parsed.options);
    }
    return parsed;
}

// The defaults, limits and exit codes are written out in this text, so a change to CliOptions, to
// kLongestRunSeconds or to a command's return values has to be made here as well.
const char* UsageText() {
    return "usage:\n"
           "  velmora-cli check-content DIR\n"
           "      Loads the content directory DIR and prints every problem as\n"
           "      'file: /json/pointer: message'; exits 1 if there is any.\n"
           "  velmora-cli run DIR [--seconds N] [--seed S]\n"
           "      Loads DIR, opens its first scene and runs it at 60 frames a second\n"
           "      for N seconds of game time (default 5, at most 86400); S replaces the\n"
           "      random seed.\n"
           "  velmora-cli play DIR --autopilot [--runs N] [--seed S] [--ship K] [--pilot P]\n"
           "                   [--jobs J] [--data D] [--json FILE] [--record FILE]\n"
           "      Plays N whole runs of DIR (default 1) with the autopilot as fast as\n"
           "      possible, seeds S, S+1, ... (default 1), a line per finished run.\n"
           "      K is the ship the autopilot picks in the menu, by index (from 0) or\n"
           "      name, or 'all' for every seed with each ship (default: the first).\n"
           "      P is the pilot: 'perfect' (the default) sees and reacts at once, other\n"
           "      profiles of the content ('expert', 'casual') play with a person's limits.\n"
           "      J runs play side by side (default 1); the results do not depend on it.\n"
           "      Every run keeps its save in a data directory of its own, a temporary\n"
           "      one, or D/<ship>-<seed> when D is given (kept); it starts as a\n"
           "      player's who has won one run, so that every ship can be picked.\n"
           "      --json FILE receives every run and a summary as JSON (see README.md);\n"
           "      --record FILE keeps the run's device events and world hashes (one run).\n"
           "  velmora-cli replay FILE [--content DIR]\n"
           "      Plays a recorded run again without the autopilot and checks the world\n"
           "      against the recording every second and at the end; DIR replaces the\n"
           "      content directory the recording names.\n"
           "  velmora-cli help | --help | -h\n"
           "      Prints this text.\n"
           "Problems go to standard error, the summary line to standard output.\n"
           "Exit codes: 0 done, 1 the content or the recording has problems, 2 the command\n"
           "line is wrong, 3 the replay differs from the recording.\n";
}

}  // namespace cli
