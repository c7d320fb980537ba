/*
 * Starts the platform services with the simulated advertisements and lets an environment variable
 * replace the compiled platform. The override writes the same field as SetCurrentPlatform, so
 * whichever runs later wins.
 */
#include "engine/services/PlatformServices.h"

#include "engine/platform/Log.h"
#include "engine/services/SimulatedRewardedAds.h"

#include <cstdlib>
#include <string>

namespace engine {

PlatformServices::PlatformServices() : ads_(std::make_unique<SimulatedRewardedAds>()) {}

void PlatformServices::ApplyPlatformOverride(Log& log) {
    const char* name = std::getenv("VELMORA_PLATFORM");
    // A variable that is set but empty counts as unset and gives no warning.
    if (name == nullptr || *name == '\0') return;
    if (const auto platform = PlatformFromName(name)) {
        platform_ = *platform;
        return;
    }
    log.Warning("VELMORA_PLATFORM names no platform: '" + std::string(name) +
                "'; expected DesktopLinux, Web, WebMobile, IOS or Android. Running as " +
                std::string(PlatformName(platform_)) + ".");
}

}  // namespace engine
