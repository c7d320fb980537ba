/*
 * Plays back outcomes set by a test. Initialize and Show record their arguments, settle the
 * outcome at once from the current settings and queue the listener call; Update then marks a
 * pending initialisation as done and runs the queue. A Show made after Initialize but before that
 * Update therefore still fails as not initialised.
 */
#include "engine/services/ScriptedRewardedAds.h"

#include <utility>

namespace engine {

void ScriptedRewardedAds::FailInitialization(AdsInitializationError error, std::string message) {
    initializationFailure_ = InitializationFailure{error, std::move(message)};
}

void ScriptedRewardedAds::CompleteShows(ShowCompletionState state) {
    // A failure set by FailShows takes precedence in Show, so it has to go before a completion
    // state can have any effect.
    showFailure_.reset();
    completion_ = state;
}

void ScriptedRewardedAds::Initialize(const std::string& gameId, bool testMode, bool enablePerPlacementLoad,
                                     ListenerLink<IAdsInitializationListener> listener) {
    initializeCalls_.push_back({gameId, testMode, enablePerPlacementLoad});
    if (initializationFailure_) {
        // The failure is copied into the callback, so a later FailInitialization does not alter an
        // answer already queued. initialized_ is left as it was.
        return callbacks_.Post([listener, failure = *initializationFailure_] {
            listener.Notify(
                [&](IAdsInitializationListener& l) { l.OnInitializationFailed(failure.error, failure.message); });
        });
    }
    initializing_ = true;
    callbacks_.Post(
        [listener] { listener.Notify([](IAdsInitializationListener& l) { l.OnInitializationComplete(); }); });
}

bool ScriptedRewardedAds::IsReady(std::string_view /*placementId*/) const { return initialized_ && ready_; }

void ScriptedRewardedAds::Show(const std::string& placementId, ListenerLink<IAdsShowListener> listener) {
    showRequests_.push_back(placementId);
    // The first failure found wins: the scripted one, then NotInitialized, then NotReady. A test
    // can thus get its own error even before initialisation.
    std::optional<Failure> failure = showFailure_;
    if (!failure && !initialized_) failure = Failure{AdsShowError::NotInitialized, "the service is not initialised"};
    if (!failure && !ready_) failure = Failure{AdsShowError::NotReady, "no advertisement is ready"};
    if (failure) {
        return callbacks_.Post([listener, placementId, failure = *failure] {
            listener.Notify([&](IAdsShowListener& l) { l.OnShowFailure(placementId, failure.error, failure.message); });
        });
    }
    // Click and completion state are captured now, so changing the settings between Show and
    // Update affects only later shows.
    callbacks_.Post([listener, placementId, click = clickShows_, state = completion_] {
        listener.Notify([&](IAdsShowListener& l) {
            l.OnShowStart(placementId);
            if (click) l.OnShowClick(placementId);
            l.OnShowComplete(placementId, state);
        });
    });
}

void ScriptedRewardedAds::Update(double /*unscaledDelta*/) {
    // Must come before RunAll: a listener told of completion then sees IsInitialized as true and
    // can call Show from inside the callback. The answer to that Show waits for the next Update.
    if (initializing_) {
        initialized_ = true;
        initializing_ = false;
    }
    callbacks_.RunAll();
}

}  // namespace engine
