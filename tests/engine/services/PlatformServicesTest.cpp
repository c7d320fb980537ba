#include "engine/services/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/services/ScriptedRewardedAds.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformTest, OnlyTheMobileWebIsAMobilePlatform) {
    EXPECT_FALSE(IsMobilePlatform(Platform::DesktopLinux));
    EXPECT_FALSE(IsMobilePlatform(Platform::Web));
    EXPECT_TRUE(IsMobilePlatform(Platform::WebMobile));
}

TEST(PlatformServicesTest, StartsOnTheCompiledPlatformWhichAWebFrontEndMayRefine) {
    PlatformServices services;
    EXPECT_EQ(services.CurrentPlatform(), CompiledPlatform());
    services.SetCurrentPlatform(Platform::WebMobile);
    EXPECT_EQ(services.CurrentPlatform(), Platform::WebMobile);
}

TEST(PlatformServicesTest, UpdatesTheAdsServiceThatReplacedTheSimulatedOne) {
    PlatformServices services;
    ScriptedRewardedAds& scripted = services.UseAds<ScriptedRewardedAds>();
    EXPECT_EQ(&services.Ads(), &scripted);
    services.Ads().Initialize("7654321", true, false, nullptr);
    services.Update(0.02);
    EXPECT_TRUE(scripted.IsInitialized());
}

Routine AwaitAnalytics(AnalyticsService& analytics, bool& done) {
    co_await analytics.UntilInitialized();
    done = true;
}

TEST(AnalyticsServiceTest, ARoutineAwaitingInitialisationGoesOnInTheNextFrame) {
    Engine engine;
    AnalyticsService& analytics = engine.Services().Analytics();
    bool done = false;
    engine.StartTask(AwaitAnalytics(analytics, done));
    engine.Tick(0.02);
    EXPECT_FALSE(done);
    analytics.Initialize();
    EXPECT_TRUE(analytics.IsInitialized());
    engine.Tick(0.02);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
