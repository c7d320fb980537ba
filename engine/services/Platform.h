#pragma once

#include <string_view>

namespace engine {

// Where the game runs. Desktop builds know it when compiled; a web build learns
// from its front end whether the browser is on a phone.
enum class Platform { DesktopLinux, Web, WebMobile };

constexpr Platform CompiledPlatform() {
#if defined(__EMSCRIPTEN__)
    return Platform::Web;
#else
    return Platform::DesktopLinux;
#endif
}

constexpr bool IsMobilePlatform(Platform platform) { return platform == Platform::WebMobile; }

std::string_view PlatformName(Platform platform);

}  // namespace engine
