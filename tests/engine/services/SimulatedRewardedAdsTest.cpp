/*
 * Checks the ads service that plays pretend advertisements against a clock moved forward by
 * Update. Requests such as Initialize, Show, Click and Skip change the state at once, but
 * listeners hear about them in a later update, so the tests call Update before they look at the
 * recorded lines. The last test drives the service through a whole Engine, with components as
 * listeners.
 */
#include "engine/services/SimulatedRewardedAds.h"

#include "engine/Engine.h"
#include "tests/engine/services/RecordingAdsListener.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class SimulatedRewardedAdsTest : public ::testing::Test {
protected:
    // Initialised and with an advertisement loaded.
    void MakeReady() {
        ads.Initialize("1234567", true, false, listener);
        // A single update of this length both completes the initialisation and loads the
        // advertisement.
        ads.Update(SimulatedRewardedAds::kReadyDelay);
        ASSERT_TRUE(ads.IsReady(""));
        // Drops the "initialized" line so that tests compare only what their show causes.
        listener->calls.clear();
    }

    SimulatedRewardedAds ads;
    std::shared_ptr<testing::RecordingAdsListener> listener = std::make_shared<testing::RecordingAdsListener>();
};

// The time adds up as 0.25, 0.375 and 0.5 seconds, and only the last is ready. These fractions are
// exact in binary, so the sum meets the half second without rounding error.
TEST_F(SimulatedRewardedAdsTest, InitialisesInTheNextUpdateAndIsReadyHalfASecondAfterInitialize) {
    ads.Initialize("1234567", true, false, listener);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(listener->calls.empty()) << "callbacks only come from Update";

    ads.Update(0.25);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_FALSE(ads.IsReady(""));
    EXPECT_EQ(listener->calls, Strings{"initialized"});

    ads.Update(0.125);
    EXPECT_FALSE(ads.IsReady(""));
    ads.Update(0.125);
    EXPECT_TRUE(ads.IsReady(""));
    EXPECT_TRUE(ads.IsReady("Rewarded_Android"));
}

TEST_F(SimulatedRewardedAdsTest, AShowCountsDownFiveSecondsThenCompletes) {
    MakeReady();
    ads.Show("Rewarded_Android", listener);
    EXPECT_FALSE(ads.IsReady("")) << "one advertisement at a time";
    // Delivers the start callback without using up any of the five seconds.
    ads.Update(0);
    EXPECT_EQ(listener->calls, Strings{"start Rewarded_Android"});

    ads.Update(2);
    ASSERT_TRUE(ads.Countdown());
    EXPECT_EQ(ads.Countdown()->placementId, "Rewarded_Android");
    // Five seconds less the two just passed; the later steps of 2.5 and 0.5 bring it to exactly
    // zero.
    EXPECT_DOUBLE_EQ(ads.Countdown()->remainingSeconds, 3);
    EXPECT_FALSE(ads.Countdown()->skippable);

    ads.Update(2.5);
    EXPECT_EQ(listener->calls.size(), 1u);
    ads.Update(0.5);
    EXPECT_FALSE(ads.Countdown());
    EXPECT_EQ(listener->calls, (Strings{"start Rewarded_Android", "complete Rewarded_Android Completed"}));

    // Loading starts again after a show and takes the full delay once more.
    EXPECT_FALSE(ads.IsReady(""));
    ads.Update(SimulatedRewardedAds::kReadyDelay);
    EXPECT_TRUE(ads.IsReady("")) << "the next advertisement loads after a show";
}

TEST_F(SimulatedRewardedAdsTest, SkipIsRefusedForThreeSecondsThenEndsTheShowAsSkipped) {
    MakeReady();
    ads.Show("Rewarded_iOS", listener);
    ads.Update(2.75);
    // 2.75 seconds have passed, a quarter short of the three that must be watched. The refusal
    // leaves the show running.
    EXPECT_FALSE(ads.Skip());
    ads.Update(0.25);
    EXPECT_TRUE(ads.Countdown()->skippable);
    ads.Click();
    EXPECT_TRUE(ads.Skip());
    // The countdown disappears as soon as the skip is accepted, before the listener has been told.
    EXPECT_FALSE(ads.Countdown());
    EXPECT_EQ(listener->calls, Strings{"start Rewarded_iOS"}) << "the result comes with the next update";
    ads.Update(0);
    EXPECT_EQ(listener->calls, (Strings{"start Rewarded_iOS", "click Rewarded_iOS", "complete Rewarded_iOS Skipped"}));
}

// Failures wait for the next update and arrive in the order they were caused, mixed with the
// initialisation results, so the expected list reads as the order of the calls.
TEST_F(SimulatedRewardedAdsTest, ShowsThatCannotPlayReportAFailure) {
    ads.Show("Rewarded_Android", listener);
    ads.Initialize("", true, false, listener);
    ads.Update(0);
    // A failed initialisation does not block another attempt with a valid id.
    ads.Initialize("1234567", true, false, listener);
    ads.Update(0);
    ads.Show("Rewarded_Android", listener);
    ads.Update(SimulatedRewardedAds::kReadyDelay);
    // Refused for its empty id without using up the loaded advertisement, which the next call then
    // plays.
    ads.Show("", listener);
    ads.Show("Rewarded_Android", listener);
    ads.Show("Rewarded_Android", listener);
    ads.Update(0);
    EXPECT_EQ(listener->calls,
              (Strings{"failure Rewarded_Android NotInitialized: the service is not initialised",
                       "initialization failed InvalidArgument: a game id is required", "initialized",
                       "failure Rewarded_Android NotReady: no advertisement is loaded yet",
                       "failure  InvalidArgument: a placement id is required", "start Rewarded_Android",
                       "failure Rewarded_Android AlreadyShowing: an advertisement is playing"}));
}

TEST_F(SimulatedRewardedAdsTest, ListenersThatAreGoneAreNotCalled) {
    MakeReady();
    ads.Show("Rewarded_Android", listener);
    // Releases the last shared_ptr, so the show has to run to its end with nobody to tell.
    listener.reset();
    ads.Update(SimulatedRewardedAds::kAdLength);
    EXPECT_FALSE(ads.Countdown());
}

// Is a component and a listener at once, so that its lifetime is governed by the engine and not by
// a shared_ptr.
class ListeningComponent : public Component, public testing::RecordingAdsListener {
public:
    static void Reflect(TypeBuilder<ListeningComponent>& type) { type.Name("ListeningComponent"); }
};

TEST(EngineAdsTest, AdsPlayOnInRealTimeWhileTheGameIsPausedAndSpareDestroyedListeners) {
    Engine engine;
    engine.Types().Register<ListeningComponent>();
    auto& kept = engine.CreateObject("Panel").AddComponent<ListeningComponent>();
    auto& destroyed = engine.CreateObject("Gone").AddComponent<ListeningComponent>();
    IRewardedAds& ads = engine.Services().Ads();
    ads.Initialize("1234567", true, false, &kept);
    engine.Tick(0.25);
    engine.Tick(0.25);
    ASSERT_TRUE(ads.IsReady(""));

    // Stops game time; the show below can finish only if ads are updated with unscaled time.
    engine.GetTime().SetTimeScale(0);
    ads.Show("Rewarded_Android", &kept);
    // An advertisement is already playing, so this request fails and leaves a callback owed to a
    // component that is destroyed before the next tick.
    ads.Show("Rewarded_Android", &destroyed);
    engine.Destroy(destroyed.GetGameObject());
    // Twenty ticks of 0.25 make up the five seconds of the show, and one more is to spare.
    for (int frame = 0; frame < 21; ++frame) engine.Tick(0.25);
    EXPECT_EQ(kept.calls, (Strings{"initialized", "start Rewarded_Android", "complete Rewarded_Android Completed"}));
}

}  // namespace
}  // namespace engine
