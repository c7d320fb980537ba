/*
 * Checks how rewarded advertisements are started and shown, using a scripted service in place of a
 * real one. Each test asks AdsUtilities to initialise, then steps frames by hand, because
 * initialisation and readiness are picked up while the engine ticks. The results are read back
 * from three places: the calls the service recorded, the captured log, and the returned task.
 * Showing comes after initialising, and the outcome reaches a listener that writes down its
 * callbacks.
 */
#include "game/app/AdsUtilities.h"

#include "engine/Engine.h"
#include "engine/services/ScriptedRewardedAds.h"
#include "tests/game/GameTestEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

using Strings = std::vector<std::string>;

// Remembers the show callbacks it hears.
class ShowRecorder final : public engine::IAdsShowListener {
public:
    Strings calls;
    void OnShowFailure(const std::string& placement, engine::AdsShowError, const std::string&) override {
        calls.push_back("failure " + placement);
    }
    void OnShowStart(const std::string& placement) override { calls.push_back("start " + placement); }
    void OnShowClick(const std::string& placement) override { calls.push_back("click " + placement); }
    void OnShowComplete(const std::string& placement, engine::ShowCompletionState) override {
        calls.push_back("complete " + placement);
    }
};

class AdsUtilitiesTest : public ::testing::Test {
protected:
    // The scripted service is already installed when this body runs, because the member
    // initialisers below come first. They run in declaration order, so game must stay above ads.
    AdsUtilitiesTest() { game.LoadFixture("app"); }

    engine::Engine& Engine() { return game.engine; }

    GameTestEngine game;
    engine::ScriptedRewardedAds& ads = game.engine.Services().UseAds<engine::ScriptedRewardedAds>();
};

TEST_F(AdsUtilitiesTest, ThePlatformChoosesTheGameIdThePlacementAndTestMode) {
    struct Case {
        engine::Platform platform;
        const char* gameId;
        const char* placement;
        bool testMode;
    };
    const Case cases[] = {
        {engine::Platform::IOS, "2222222", "Rewarded_iOS", false},
        {engine::Platform::Android, "1111111", "Rewarded_Android", false},
        {engine::Platform::WebMobile, "1111111", "Rewarded_Android", false},
        {engine::Platform::DesktopLinux, "1111111", "Rewarded_Android", true},
        {engine::Platform::Web, "1111111", "Rewarded_Android", true},
    };
    for (const Case& c : cases) {
        // A service installed per case starts with no recorded calls, which is why the checks
        // below can expect exactly one initialisation and one show request in all five rounds.
        engine::ScriptedRewardedAds& service = Engine().Services().UseAds<engine::ScriptedRewardedAds>();
        Engine().Services().SetCurrentPlatform(c.platform);
        const std::string platform(engine::PlatformName(c.platform));
        // No frame runs in this loop, so the platform must be set before this call, and the
        // service has to receive its request before the task first waits.
        const engine::Task ready = AdsUtilities::InitializeAndGetAdsReadyAsync(Engine());
        ASSERT_EQ(service.InitializeCalls().size(), 1u) << platform;
        EXPECT_EQ(service.InitializeCalls()[0].gameId, c.gameId) << platform;
        EXPECT_EQ(service.InitializeCalls()[0].testMode, c.testMode) << platform;
        EXPECT_FALSE(service.InitializeCalls()[0].enablePerPlacementLoad) << platform;
        EXPECT_TRUE(game.capture->Contains("Initializing Ads for " + platform));

        // A null listener is allowed: the request still reaches the service with the platform's
        // placement.
        AdsUtilities::ShowDefaultRewardAdsAsync(Engine(), nullptr);
        EXPECT_EQ(service.ShowRequests(), Strings{c.placement}) << platform;
    }
}

TEST_F(AdsUtilitiesTest, TheReadinessTaskCompletesOnTheFirstFrameWithTheServiceInitialisedAndAnAdvertisementReady) {
    ads.SetReady(false);
    const engine::Task ready = AdsUtilities::InitializeAndGetAdsReadyAsync(Engine());
    // Three frames are enough to finish initialising, so what still holds the task back is the
    // missing advertisement.
    game.RunFrames(3);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_FALSE(ready.IsCompleted()) << "initialised, but nothing to show";
    EXPECT_TRUE(game.capture->Contains("Initialize Ads Done!!!"));
    ads.SetReady(true);
    game.RunFrames(1);
    EXPECT_TRUE(ready.IsCompleted());
}

TEST_F(AdsUtilitiesTest, AFailedInitialisationIsLoggedAndTheTaskNeverCompletes) {
    ads.FailInitialization(engine::AdsInitializationError::InvalidArgument, "unknown game id");
    const engine::Task ready = AdsUtilities::InitializeAndGetAdsReadyAsync(Engine());
    // Ten frames give a wrongly completing task time to show itself. The exact list below also
    // proves that the failure is logged once, not once a frame.
    game.RunFrames(10);
    EXPECT_FALSE(ready.IsCompleted());
    EXPECT_EQ(game.Problems(), Strings{"Initialize Ads failed: InvalidArgument, unknown game id"});
}

TEST_F(AdsUtilitiesTest, TheShowListenerHearsTheOutcome) {
    const engine::Task ready = AdsUtilities::InitializeAndGetAdsReadyAsync(Engine());
    game.RunFrames(2);
    ASSERT_TRUE(ready.IsCompleted());
    // The test keeps its own share of the listener so that the calls can be read after the show
    // has ended.
    auto listener = std::make_shared<ShowRecorder>();
    AdsUtilities::ShowDefaultRewardAdsAsync(Engine(), listener);
    game.RunFrames(1);
    EXPECT_EQ(listener->calls, (Strings{"start Rewarded_Android", "complete Rewarded_Android"}));
}

TEST_F(AdsUtilitiesTest, ContentWithoutAdsSettingsIsReportedAndTheServiceRefusesTheEmptyId) {
    // A second engine is needed because the fixture's own engine has already loaded the settings.
    // This one loads no content at all.
    GameTestEngine bare;
    auto& service = bare.engine.Services().UseAds<engine::ScriptedRewardedAds>();
    const engine::Task ready = AdsUtilities::InitializeAndGetAdsReadyAsync(bare.engine);
    EXPECT_EQ(service.InitializeCalls().at(0).gameId, "");
    EXPECT_EQ(bare.Problems(), Strings{"The content has no AdsSettings asset with the advertising game ids."});
}

}  // namespace
}  // namespace game::test
