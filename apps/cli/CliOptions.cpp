#include "apps/cli/CliOptions.h"

#include "apps/common/ParseInteger.h"

#include <cmath>
#include <cstdlib>
#include <string>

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

// Reads "--seconds N" and "--seed S" in any order, each at most once.
bool ParseRunOptions(std::span<const std::string_view> options, CliOptions& parsed) {
    bool sawSeconds = false;
    for (std::size_t i = 0; i < options.size(); i += 2) {
        if (i + 1 >= options.size()) return false;
        const std::string_view value = options[i + 1];
        if (options[i] == "--seconds" && !sawSeconds) {
            const auto seconds = ParseSeconds(value);
            if (!seconds) return false;
            parsed.seconds = *seconds;
            sawSeconds = true;
        } else if (options[i] == "--seed" && !parsed.seed) {
            parsed.seed = apps::ParseInteger<std::uint64_t>(value);
            if (!parsed.seed) return false;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<CliOptions> ParseArguments(std::span<const std::string_view> arguments) {
    if (arguments.size() < 2) return std::nullopt;
    CliOptions parsed;
    parsed.contentDirectory = std::filesystem::path(arguments[1]);
    const auto options = arguments.subspan(2);
    if (arguments[0] == "check-content") {
        parsed.command = Command::CheckContent;
        if (!options.empty()) return std::nullopt;
        return parsed;
    }
    if (arguments[0] == "run") {
        parsed.command = Command::Run;
        if (!ParseRunOptions(options, parsed)) return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

const char* UsageText() {
    return "usage:\n"
           "  velmora-cli check-content DIR\n"
           "      Loads the content directory DIR and prints every problem as\n"
           "      'file: /json/pointer: message'; exits 1 if there is any.\n"
           "  velmora-cli run DIR [--seconds N] [--seed S]\n"
           "      Loads DIR, opens its first scene and runs it at 60 frames a second\n"
           "      for N seconds of game time (default 5); S replaces the random seed.\n";
}

}  // namespace cli
