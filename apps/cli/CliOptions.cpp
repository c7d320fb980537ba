#include "apps/cli/CliOptions.h"

#include "apps/common/ParseInteger.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace cli {

namespace {

// Floating from_chars is missing from some standard libraries the project builds with.
std::optional<double> ParseSeconds(std::string_view text) {
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (copy.empty() || end != copy.c_str() + copy.size() || !std::isfinite(value) || value < 0) return std::nullopt;
    return value;
}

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
    const std::string what = std::string(option) + " expects " + expected + ", found";
    return value ? Named(what, *value) : what + " nothing";
}

// Reads "--seconds N" and "--seed S" in any order, each at most once.
std::string ParseRunOptions(std::span<const std::string_view> options, CliOptions& parsed) {
    bool sawSeconds = false;
    for (std::size_t i = 0; i < options.size(); i += 2) {
        const std::string_view option = options[i];
        const std::string_view* value = i + 1 < options.size() ? &options[i + 1] : nullptr;
        if (option == "--seconds") {
            if (sawSeconds) return "--seconds is given twice";
            const auto seconds = value ? ParseSeconds(*value) : std::nullopt;
            if (!seconds) return ExpectedValue(option, "a number of seconds", value);
            parsed.seconds = *seconds;
            sawSeconds = true;
        } else if (option == "--seed") {
            if (parsed.seed) return "--seed is given twice";
            parsed.seed = value ? apps::ParseInteger<std::uint64_t>(*value) : std::nullopt;
            if (!parsed.seed) return ExpectedValue(option, "a whole number", value);
        } else {
            return Unexpected(option);
        }
    }
    return {};
}

bool AsksForHelp(std::span<const std::string_view> arguments) {
    if (!arguments.empty() && arguments[0] == "help") return true;
    return std::any_of(arguments.begin(), arguments.end(),
                       [](std::string_view a) { return a == "--help" || a == "-h"; });
}

}  // namespace

ParsedArguments ParseArguments(std::span<const std::string_view> arguments) {
    ParsedArguments parsed;
    if (AsksForHelp(arguments)) return parsed;
    if (arguments.empty()) return {{}, "expected a command"};
    const std::string_view command = arguments[0];
    if (command == "check-content") {
        parsed.options.command = Command::CheckContent;
    } else if (command == "run") {
        parsed.options.command = Command::Run;
    } else {
        return {{}, Named(IsOption(command) ? "unknown option" : "unknown command", command)};
    }
    if (arguments.size() < 2 || IsOption(arguments[1])) {
        std::string what = "'";
        what.append(command).append("' expects a content directory");
        return {{}, arguments.size() < 2 ? what : Named(what + ", found", arguments[1])};
    }
    parsed.options.contentDirectory = std::filesystem::path(arguments[1]);
    const auto options = arguments.subspan(2);
    if (parsed.options.command == Command::CheckContent) {
        if (!options.empty()) parsed.error = Unexpected(options[0]);
    } else {
        parsed.error = ParseRunOptions(options, parsed.options);
    }
    return parsed;
}

const char* UsageText() {
    return "usage:\n"
           "  velmora-cli check-content DIR\n"
           "      Loads the content directory DIR and prints every problem as\n"
           "      'file: /json/pointer: message'; exits 1 if there is any.\n"
           "  velmora-cli run DIR [--seconds N] [--seed S]\n"
           "      Loads DIR, opens its first scene and runs it at 60 frames a second\n"
           "      for N seconds of game time (default 5); S replaces the random seed.\n"
           "  velmora-cli help | --help | -h\n"
           "      Prints this text.\n"
           "Problems go to standard error, the summary line to standard output.\n"
           "Exit codes: 0 done, 1 the content has problems, 2 the command line is wrong.\n";
}

}  // namespace cli
