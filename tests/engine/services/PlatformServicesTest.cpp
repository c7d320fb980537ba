/*
 * Covers the platform names, how the current platform is chosen, the replacement of the ads
 * service, and a routine that waits for analytics. The platform starts as the compiled one and can
 * be changed by an environment variable or by a setter.
 */
#include "engine/services/PlatformServices.h"

#include "engine/Engine.h"
#include "engine/platform/LogCapture.h"
#include "engine/services/ScriptedRewardedAds.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PlatformTest, PhonesAndTheMobileWebAreMobilePlatforms) {
    EXPECT_FALSE(IsMobilePlatform(Platform::DesktopLinux));
    EXPECT_FALSE(IsMobilePlatform(Platform::Web));
    EXPECT_TRUE(IsMobilePlatform(Platform::WebMobile));
    EXPECT_TRUE(IsMobilePlatform(Platform::IOS));
    EXPECT_TRUE(IsMobilePlatform(Platform::Android));
}

TEST(PlatformTest, EveryPlatformIsFoundByItsName) {
    for (const Platform platform :
         {Platform::DesktopLinux, Platform::Web, Platform::WebMobile, Platform::IOS, Platform::Android}) {
        // Goes from value to name and back. The list above is written by hand, so a new platform
        // has to be added to it to be covered.
        EXPECT_EQ(PlatformFromName(PlatformName(platform)), platform);
    }
    // The lookup is case-sensitive: "IOS" is a name, "ios" gives nullopt.
    EXPECT_EQ(PlatformFromName("ios"), std::nullopt);
}

// Sets an environment variable for one test.
class ScopedEnvironment {
public:
    // The final 1 makes setenv replace a value that is already there.
    ScopedEnvironment(const char* name, const char* value) : name_(name) { ::setenv(name, value, 1); }
    ~ScopedEnvironment() { ::unsetenv(name_); }

private:
    // Only the pointer is kept for the destructor, so the name has to outlive this object, as a
    // string literal does.
    const char* name_;
};

TEST(PlatformServicesTest, TheEnvironmentMakesTheEnginePretendToRunOnAnotherPlatform) {
    // Has to come before the Engine, which picks up the variable while it is being constructed.
    const ScopedEnvironment pretend("VELMORA_PLATFORM", "IOS");
    Engine engine;
    EXPECT_EQ(engine.Services().CurrentPlatform(), Platform::IOS);
}

TEST(PlatformServicesTest, AnUnknownPlatformInTheEnvironmentIsReportedAndChangesNothing) {
    const ScopedEnvironment pretend("VELMORA_PLATFORM", "Amiga");
    Log log;
    LogCapture capture(log);
    PlatformServices services;
    // Called directly rather than through an Engine, so that the capture is in place before the
    // message is logged.
    services.ApplyPlatformOverride(log);
    EXPECT_EQ(services.CurrentPlatform(), CompiledPlatform());
    EXPECT_EQ(capture.Messages(), std::vector<std::string>{"VELMORA_PLATFORM names no platform: 'Amiga'; expected "
                                                           "DesktopLinux, Web, WebMobile, IOS or Android. Running as " +
                                                           std::string(PlatformName(CompiledPlatform())) + "."});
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
    // The service reports itself initialised only after an update, so this passes only if
    // PlatformServices forwards its own update to the replacement.
    services.Update(0.02);
    EXPECT_TRUE(scripted.IsInitialized());
}

// Takes references that are used again after the wait, so both the service and the flag have to
// live until the routine has finished.
Routine AwaitAnalytics(AnalyticsService& analytics, bool& done) {
    co_await analytics.UntilInitialized();
    done = true;
}

TEST(AnalyticsServiceTest, ARoutineAwaitingInitialisationGoesOnInTheNextFrame) {
    Engine engine;
    AnalyticsService& analytics = engine.Services().Analytics();
    bool done = false;
    engine.StartTask(AwaitAnalytics(analytics, done));
    // Gives the routine a frame in which it could run, to show that it really waits while
    // analytics is not initialised.
    engine.Tick(0.02);
    EXPECT_FALSE(done);
    analytics.Initialize();
    // The service is ready at once, but the waiting routine goes on only in the tick that follows.
    EXPECT_TRUE(analytics.IsInitialized());
    engine.Tick(0.02);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace engine
