#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Where the game runs. Desktop builds know it when compiled; a web build learns
// from its front end whether the browser is on a phone; phone builds are IOS and
// Android. The environment variable VELMORA_PLATFORM (a name below) makes any
// build pretend to be another platform, for tests and trying phone behaviour.
enum class Platform { DesktopLinux, Web, WebMobile, IOS, Android };

constexpr Platform CompiledPlatform() {
#if defined(__EMSCRIPTEN__)
    return Platform::Web;
#else
    return Platform::DesktopLinux;
#endif
}

constexpr bool IsMobilePlatform(Platform platform) {
    return platform == Platform::WebMobile || platform == Platform::IOS || platform == Platform::Android;
}

// "DesktopLinux", "Web", "WebMobile", "IOS", "Android".
std::string_view PlatformName(Platform platform);
std::optional<Platform> PlatformFromName(std::string_view name);

}  // namespace engine
