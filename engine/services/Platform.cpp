/*
 * Maps platforms to their names and back; the reverse lookup compares against the forward names,
 * so the two directions cannot disagree.
 */
#include "engine/services/Platform.h"

#include <array>

namespace engine {

namespace {

// The name lookup searches this list only: an enumerator left out of it would have a name but
// never be found by it.
constexpr std::array kPlatforms{Platform::DesktopLinux, Platform::Web, Platform::WebMobile, Platform::IOS,
                                Platform::Android};

}  // namespace

std::string_view PlatformName(Platform platform) {
    switch (platform) {
        case Platform::DesktopLinux:
            return "DesktopLinux";
        case Platform::Web:
            return "Web";
        case Platform::WebMobile:
            return "WebMobile";
        case Platform::IOS:
            return "IOS";
        case Platform::Android:
            return "Android";
    }
    return "Unknown";
}

std::optional<Platform> PlatformFromName(std::string_view name) {
    for (const Platform platform : kPlatforms) {
        // The comparison is exact, case included: "web" finds nothing.
        if (PlatformName(platform) == name) return platform;
    }
    return std::nullopt;
}

}  // namespace engine
