/*
 * Checks the ads service whose results a test decides in advance. A script function sets the
 * wanted outcome, then the service is initialised, updated, asked for a show and updated again,
 * and the callbacks are compared as lines. The same steps run for each outcome in the table at the
 * end, so a new case needs only a new entry there.
 */
#include "engine/services/ScriptedRewardedAds.h"

#include "tests/engine/services/RecordingAdsListener.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

using Strings = std::vector<std::string>;

TEST(ScriptedRewardedAdsTest, RecordsItsCallsAndInitialisesOnlyInUpdate) {
    ScriptedRewardedAds ads;
    auto listener = std::make_shared<testing::RecordingAdsListener>();
    ads.Initialize("7654321", false, false, listener);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_FALSE(ads.IsReady(""));
    // Zero seconds are enough: the scripted service needs an update to deliver its callbacks, but
    // no time has to pass.
    ads.Update(0);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(ads.IsReady(""));
    // Fatal on a wrong count, because the lines below index the first element.
    ASSERT_EQ(ads.InitializeCalls().size(), 1u);
    EXPECT_EQ(ads.InitializeCalls()[0].gameId, "7654321");
    EXPECT_FALSE(ads.InitializeCalls()[0].testMode);
    EXPECT_EQ(listener->calls, Strings{"initialized"});
}

// One row of the table: what to set on a fresh service, and what must follow from it.
struct Outcome {
    const char* name;
    std::function<void(ScriptedRewardedAds&)> script;
    // Holds the lines from initialisation and from the show together, since one listener is used
    // for both.
    Strings calls;
    bool initialized;
};

class ScriptedOutcomeTest : public ::testing::TestWithParam<Outcome> {};

TEST_P(ScriptedOutcomeTest, ReportsTheScriptedOutcome) {
    ScriptedRewardedAds ads;
    // Runs before Initialize, so that a scripted initialisation failure is in place when the first
    // update reports it.
    GetParam().script(ads);
    auto listener = std::make_shared<testing::RecordingAdsListener>();
    ads.Initialize("7654321", true, false, listener);
    // Settles the initialisation before the show is requested; the show then meets either an
    // initialised service or a failed one.
    ads.Update(0);
    ads.Show("Rewarded_Android", listener);
    ads.Update(0);
    EXPECT_EQ(listener->calls, GetParam().calls);
    EXPECT_EQ(ads.IsInitialized(), GetParam().initialized);
    // The request is recorded even when the show is refused, as in the InitialisationFails and
    // NotReady rows.
    EXPECT_EQ(ads.ShowRequests(), Strings{"Rewarded_Android"});
}

// The last argument names each case after its row, so names have to be unique and made of letters,
// digits or underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ScriptedOutcomeTest,
    ::testing::Values(Outcome{"InitialisationFails",
                              [](ScriptedRewardedAds& ads) {
                                  // Only the initialisation is scripted to fail. The
                                  // NotInitialized failure of the show follows from that by
                                  // itself.
                                  ads.FailInitialization(AdsInitializationError::InternalError, "down");
                              },
                              {"initialization failed InternalError: down",
                               "failure Rewarded_Android NotInitialized: the service is not initialised"},
                              false},
                      Outcome{"NotReady",
                              [](ScriptedRewardedAds& ads) { ads.SetReady(false); },
                              {"initialized", "failure Rewarded_Android NotReady: no advertisement is ready"},
                              true},
                      Outcome{"ShowFails",
                              [](ScriptedRewardedAds& ads) { ads.FailShows(AdsShowError::NoConnection, "offline"); },
                              {"initialized", "failure Rewarded_Android NoConnection: offline"},
                              true},
                      Outcome{"Skipped",
                              [](ScriptedRewardedAds& ads) { ads.CompleteShows(ShowCompletionState::Skipped); },
                              {"initialized", "start Rewarded_Android", "complete Rewarded_Android Skipped"},
                              true},
                      Outcome{"Completed",
                              [](ScriptedRewardedAds&) {},
                              {"initialized", "start Rewarded_Android", "complete Rewarded_Android Completed"},
                              true},
                      Outcome{"ClickedThenCompleted",
                              [](ScriptedRewardedAds& ads) { ads.ClickShows(true); },
                              {"initialized", "start Rewarded_Android", "click Rewarded_Android",
                               "complete Rewarded_Android Completed"},
                              true},
                      Outcome{"Unknown",
                              [](ScriptedRewardedAds& ads) { ads.CompleteShows(ShowCompletionState::Unknown); },
                              {"initialized", "start Rewarded_Android", "complete Rewarded_Android Unknown"},
                              true}),
    [](const ::testing::TestParamInfo<Outcome>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
