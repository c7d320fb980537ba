#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace cli {

enum class Command { CheckContent, Run };

// What the command line asked for.
struct CliOptions {
    Command command = Command::CheckContent;
    std::filesystem::path contentDirectory;
    double seconds = 5;
    std::optional<std::uint64_t> seed;
};

// The arguments after the program name; none when they are not understood.
std::optional<CliOptions> ParseArguments(std::span<const std::string_view> arguments);

const char* UsageText();

}  // namespace cli
