#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace cli {

enum class Command { Help, CheckContent, Run, Play, Replay };

// What the command line asked for.
struct CliOptions {
    Command command = Command::Help;
    std::filesystem::path contentDirectory;
    double seconds = 5;
    std::optional<std::uint64_t> seed;
    // play
    int runs = 1;
    std::optional<std::string> ship;  // an index, a name or "all"; none: the menu's first
    std::optional<std::string> pilot;  // a pilot profile's name; none: "perfect"
    int jobs = 1;
    std::filesystem::path dataDirectory;
    std::filesystem::path jsonFile;
    std::filesystem::path recordFile;  // play: where the run's recording goes
    // replay: the recording; `contentDirectory` is then empty for the one it names
    std::filesystem::path replayFile;
};

// The options, or what was wrong with the arguments (then `error` is set).
struct ParsedArguments {
    CliOptions options;
    std::string error;
};

// The arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string_view> arguments);

const char* UsageText();

}  // namespace cli
