#pragma once

#include "engine/services/AdCountdown.h"
#include "engine/services/IAdsInitializationListener.h"
#include "engine/services/IAdsShowListener.h"
#include "engine/services/ListenerLink.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A rewarded-video advertising service. Every listener call is made on the main
// thread from inside Update, never from inside the request that caused it, so a
// listener may safely start another request.
class IRewardedAds {
public:
    virtual ~IRewardedAds() = default;

    virtual void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                            ListenerLink<IAdsInitializationListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    // An empty placement asks whether any advertisement can be shown.
    virtual bool IsReady(std::string_view placementId) const = 0;
    virtual void Show(const std::string& placementId, ListenerLink<IAdsShowListener> listener) = 0;

    // Advances the service by real time: advertisements play on while the game's
    // time scale is 0.
    virtual void Update(double unscaledDelta) = 0;

    // What the engine's own advertisement screen shows while one of the service's
    // advertisements plays; none when nothing plays or the platform draws the
    // advertisement itself.
    virtual std::optional<AdCountdown> Countdown() const { return std::nullopt; }
    // Ends the playing advertisement as skipped when it may be skipped by now.
    virtual bool Skip() { return false; }
};

}  // namespace engine
