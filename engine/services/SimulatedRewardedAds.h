#pragma once

#include "engine/services/IRewardedAds.h"
#include "engine/services/PendingCallbacks.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The advertising service of builds without a real one: initialisation always
// succeeds, an advertisement is ready a moment after initialisation and after
// each show, and a show is a countdown that the render list and the interface
// input put over the whole interface (see AdCountdownOverlay).
class SimulatedRewardedAds final : public IRewardedAds {
public:
    static constexpr double kReadyDelay = 0.5;    // seconds until an advertisement is loaded
    static constexpr double kAdLength = 5;        // seconds an advertisement plays
    static constexpr double kSkippableAfter = 3;  // seconds before the player may skip

    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                    ListenerLink<IAdsInitializationListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placementId) const override;
    void Show(const std::string& placementId, ListenerLink<IAdsShowListener> listener) override;
    void Update(double unscaledDelta) override;

    std::optional<AdCountdown> Countdown() const override;
    bool Skip() override;
    // The player tapped the playing advertisement.
    void Click();

private:
    struct Showing {
        std::string placementId;
        ListenerLink<IAdsShowListener> listener;
        double startedAt;
    };

    double Elapsed(const Showing& showing) const { return clock_ - showing.startedAt; }
    void FailShow(const std::string& placementId, ListenerLink<IAdsShowListener> listener, AdsShowError error,
                  std::string message);
    void Finish(ShowCompletionState state);

    double clock_ = 0;
    bool initialized_ = false;
    std::vector<ListenerLink<IAdsInitializationListener>> initializing_;
    double readyAt_ = 0;
    std::optional<Showing> showing_;
    PendingCallbacks callbacks_;
};

}  // namespace engine
