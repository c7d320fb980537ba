#pragma once

#include "engine/services/AnalyticsService.h"
#include "engine/services/IRewardedAds.h"
#include "engine/services/Platform.h"
#include "engine/services/Vibration.h"

#include <memory>
#include <utility>

namespace engine {

class CoreServices;

class Log;

// What the game asks of the platform it runs on: where it runs, rewarded
// advertisements, analytics and vibration. The advertising service starts as the simulated
// one; front ends with a real service and tests replace it.
class PlatformServices {
public:
    PlatformServices();

    Platform CurrentPlatform() const { return platform_; }
    void SetCurrentPlatform(Platform platform) { platform_ = platform; }
    // Pretends to run on the platform VELMORA_PLATFORM names, when it is set; an unknown name
    // is reported and changes nothing.
    void ApplyPlatformOverride(Log& log);

    IRewardedAds& Ads() { return *ads_; }
    template <class Service, class... Args>
    Service& UseAds(Args&&... args) {
        auto service = std::make_unique<Service>(std::forward<Args>(args)...);
        Service& result = *service;
        ads_ = std::move(service);
        return result;
    }

    AnalyticsService& Analytics() { return analytics_; }
    engine::Vibration& Vibration() { return vibration_; }

    // Once per frame with the frame's real time; listener calls arrive in here.
    void Update(double unscaledDelta) { ads_->Update(unscaledDelta); }

private:
    Platform platform_ = CompiledPlatform();
    std::unique_ptr<IRewardedAds> ads_;
    AnalyticsService analytics_;
    engine::Vibration vibration_;
};

// The platform services of the engine that runs `core`'s objects; defined by the composition root.
PlatformServices& PlatformServicesOf(CoreServices& core);

}  // namespace engine
