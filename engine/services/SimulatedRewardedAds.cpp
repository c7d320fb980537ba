/*
 * Imitates an advertising service with a clock that advances only in Update. Initialize and Show
 * change or check state at once, while their listener calls go through one queue that Update
 * empties last, after time has moved and a finished show has been closed. At most one
 * advertisement plays at a time; it ends through Finish, either when its length has passed or
 * through Skip, and that starts the wait for the next one.
 */
#include "engine/services/SimulatedRewardedAds.h"

#include <algorithm>
#include <utility>

namespace engine {

void SimulatedRewardedAds::Initialize(const std::string& gameId, bool /*testMode*/, bool /*enablePerPlacementLoad*/,
                                      ListenerLink<IAdsInitializationListener> listener) {
    if (gameId.empty()) {
        return callbacks_.Post([listener] {
            listener.Notify([](IAdsInitializationListener& l) {
                l.OnInitializationFailed(AdsInitializationError::InvalidArgument, "a game id is required");
            });
        });
    }
    // Only the first request starts the loading delay: made at clock 2, it sets readyAt_ to 2.5.
    // Further requests just join the list and are answered in the next Update, without pushing the
    // time back.
    if (!initialized_ && initializing_.empty()) readyAt_ = clock_ + kReadyDelay;
    initializing_.push_back(std::move(listener));
}

bool SimulatedRewardedAds::IsReady(std::string_view /*placementId*/) const {
    return initialized_ && !showing_ && clock_ >= readyAt_;
}

void SimulatedRewardedAds::Show(const std::string& placementId, ListenerLink<IAdsShowListener> listener) {
    // The order of the checks decides which error is reported. AlreadyShowing must be tested
    // before IsReady, which is also false during a show and would turn it into NotReady.
    if (!initialized_)
        return FailShow(placementId, std::move(listener), AdsShowError::NotInitialized,
                        "the service is not initialised");
    if (showing_)
        return FailShow(placementId, std::move(listener), AdsShowError::AlreadyShowing, "an advertisement is playing");
    if (placementId.empty())
        return FailShow(placementId, std::move(listener), AdsShowError::InvalidArgument, "a placement id is required");
    if (!IsReady(placementId))
        return FailShow(placementId, std::move(listener), AdsShowError::NotReady, "no advertisement is loaded yet");
    // The show occupies the service from here on, before OnShowStart is delivered, so a second
    // Show before the next Update fails with AlreadyShowing.
    showing_ = Showing{placementId, listener, clock_};
    callbacks_.Post(
        [listener, placementId] { listener.Notify([&](IAdsShowListener& l) { l.OnShowStart(placementId); }); });
}

void SimulatedRewardedAds::FailShow(const std::string& placementId, ListenerLink<IAdsShowListener> listener,
                                    AdsShowError error, std::string message) {
    // Only queues the answer; a show that is already playing carries on untouched.
    callbacks_.Post([listener = std::move(listener), placementId, error, message = std::move(message)] {
        listener.Notify([&](IAdsShowListener& l) { l.OnShowFailure(placementId, error, message); });
    });
}

void SimulatedRewardedAds::Update(double unscaledDelta) {
    // A negative delta counts as zero, so the clock does not run backwards.
    clock_ += std::max(unscaledDelta, 0.0);
    if (!initializing_.empty()) {
        // Set before the callbacks run, so listeners find the service initialised. An
        // advertisement may still not be ready then, as the loading delay runs separately.
        initialized_ = true;
        for (auto& listener : std::exchange(initializing_, {})) {
            callbacks_.Post(
                [listener] { listener.Notify([](IAdsInitializationListener& l) { l.OnInitializationComplete(); }); });
        }
    }
    // Finishing before RunAll delivers the completion in this same update. With a show started at
    // clock 10, Update(6) reaches 16, and the listener gets OnShowStart and then OnShowComplete,
    // in the order they were posted.
    if (showing_ && Elapsed(*showing_) >= kAdLength) Finish(ShowCompletionState::Completed);
    callbacks_.RunAll();
}

std::optional<AdCountdown> SimulatedRewardedAds::Countdown() const {
    if (!showing_) return std::nullopt;
    const double elapsed = Elapsed(*showing_);
    // At 3.2 seconds into a show this gives 1.8 seconds remaining and skippable true.
    return AdCountdown{showing_->placementId, std::max(kAdLength - elapsed, 0.0), elapsed >= kSkippableAfter};
}

bool SimulatedRewardedAds::Skip() {
    // Uses the same threshold as Countdown, so a skip is accepted exactly when the countdown
    // reports it as skippable. The listener hears of it in the next Update.
    if (!showing_ || Elapsed(*showing_) < kSkippableAfter) return false;
    Finish(ShowCompletionState::Skipped);
    return true;
}

void SimulatedRewardedAds::Click() {
    if (!showing_) return;
    // A click neither ends the show nor stops its countdown, and each further click is reported
    // again.
    callbacks_.Post([listener = showing_->listener, placementId = showing_->placementId] {
        listener.Notify([&](IAdsShowListener& l) { l.OnShowClick(placementId); });
    });
}

void SimulatedRewardedAds::Finish(ShowCompletionState state) {
    // Needs a show in progress, which both callers check. The listener and placement id are copied
    // into the callback because the reset below destroys the originals.
    callbacks_.Post([listener = showing_->listener, placementId = showing_->placementId, state] {
        listener.Notify([&](IAdsShowListener& l) { l.OnShowComplete(placementId, state); });
    });
    showing_.reset();
    // The next advertisement loads only after this one ends: a show ending at clock 10 makes the
    // next ready at 10.5.
    readyAt_ = clock_ + kReadyDelay;
}

}  // namespace engine
