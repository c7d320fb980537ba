#include "engine/services/Platform.h"

namespace engine {

std::string_view PlatformName(Platform platform) {
    switch (platform) {
        case Platform::DesktopLinux:
            return "DesktopLinux";
        case Platform::Web:
            return "Web";
        case Platform::WebMobile:
            return "WebMobile";
    }
    return "Unknown";
}

}  // namespace engine
