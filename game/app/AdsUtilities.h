#pragma once

#include "engine/core/Task.h"
#include "engine/services/IAdsInitializationListener.h"
#include "engine/services/IAdsShowListener.h"
#include "engine/services/ListenerLink.h"

#include <string>

namespace engine {
class Engine;
class Log;
}  // namespace engine

namespace game {

// The game's two uses of the rewarded-video service: start it once and wait for an
// advertisement, and show the rewarded placement. iOS uses its own game id and placement;
// every other platform uses Android's. The game ids are settings (the AdsSettings asset).
class AdsUtilities {
public:
    static constexpr const char* IDRewardedAndroid = "Rewarded_Android";
    static constexpr const char* IDRewardedIOS = "Rewarded_iOS";

    // From the content's AdsSettings; empty (and an error logged) when it has none.
    static std::string AndroidAdsGameID(engine::Engine& engine);
    static std::string IOSAdsGameID(engine::Engine& engine);

    // Initialises the service (test mode off only on phones) and completes in the first frame
    // on which it is initialised and has an advertisement ready. If initialisation fails the
    // task never completes; there is no time-out.
    static engine::Task InitializeAndGetAdsReadyAsync(engine::Engine& engine);
    // Shows the platform's rewarded placement; the listener hears how it went.
    static void ShowDefaultRewardAdsAsync(engine::Engine& engine,
                                          engine::ListenerLink<engine::IAdsShowListener> listener);

    // Reports the outcome of one initialisation; the service owns it until it has answered.
    class AdsInitListener final : public engine::IAdsInitializationListener {
    public:
        explicit AdsInitListener(engine::Log& log) : log_(log) {}
        void OnInitializationComplete() override;
        void OnInitializationFailed(engine::AdsInitializationError error, const std::string& message) override;

    private:
        engine::Log& log_;
    };

    AdsUtilities() = delete;
};

}  // namespace game
