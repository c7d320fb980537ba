#pragma once

#include "engine/services/IRewardedAds.h"
#include "engine/services/PendingCallbacks.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A test double whose outcomes a test sets beforehand, and which records what it
// was asked. By default initialisation succeeds, an advertisement is ready once
// initialised and every show completes without a click. Like a real service it
// answers only from inside Update: a show starts and ends in the same update.
class ScriptedRewardedAds final : public IRewardedAds {
public:
    struct InitializeCall {
        std::string gameId;
        bool testMode;
        bool enablePerPlacementLoad;
    };
    struct Failure {
        AdsShowError error;
        std::string message;
    };

    void FailInitialization(AdsInitializationError error, std::string message);
    void SetReady(bool ready) { ready_ = ready; }
    void FailShows(AdsShowError error, std::string message) { showFailure_ = Failure{error, std::move(message)}; }
    void CompleteShows(ShowCompletionState state);
    // The player taps each advertisement while it plays.
    void ClickShows(bool click) { clickShows_ = click; }

    const std::vector<InitializeCall>& InitializeCalls() const { return initializeCalls_; }
    const std::vector<std::string>& ShowRequests() const { return showRequests_; }

    void Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                    ListenerLink<IAdsInitializationListener> listener) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsReady(std::string_view placementId) const override;
    void Show(const std::string& placementId, ListenerLink<IAdsShowListener> listener) override;
    void Update(double unscaledDelta) override;

private:
    struct InitializationFailure {
        AdsInitializationError error;
        std::string message;
    };

    std::optional<InitializationFailure> initializationFailure_;
    bool ready_ = true;
    std::optional<Failure> showFailure_;
    ShowCompletionState completion_ = ShowCompletionState::Completed;
    bool clickShows_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    std::vector<InitializeCall> initializeCalls_;
    std::vector<std::string> showRequests_;
    PendingCallbacks callbacks_;
};

}  // namespace engine
