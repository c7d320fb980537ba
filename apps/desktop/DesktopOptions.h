#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

// What the command line asked for.
struct DesktopOptions {
    std::filesystem::path contentDirectory;
    std::optional<std::uint64_t> seed;
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    bool mute = false;
    int volumePercent = 80;
    // The computer plays through the same controls and buttons; the person watches.
    bool autopilot = false;
    std::optional<std::string> pilot;  // the autopilot's pilot profile; none: "perfect"
    // A change to a file of the content reloads it and reopens the current scene.
    bool watch = false;
    // Set together: run this many frames of a fixed length, save the picture and quit.
    std::optional<int> frames;
    std::filesystem::path screenshot;
    bool help = false;
};

struct ParsedArguments {
    std::optional<DesktopOptions> options;
    std::string error;  // why there are no options
};

// The arguments after the program name; the content directory defaults to `shippedContent`.
ParsedArguments ParseDesktopArguments(std::span<const std::string_view> arguments,
                                      const std::filesystem::path& shippedContent);

const char* DesktopUsageText();

}  // namespace desktop
