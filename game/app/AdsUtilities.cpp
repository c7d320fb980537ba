/*
 * Picks a game id by platform, starts the ads service with it and returns a task that polls the
 * service until an advertisement can be shown. The ids are looked up in the AdsSettings asset at
 * each request, while the placements are constants. The listener only logs the outcome of the
 * start; the task never hears from it and asks the service itself. Showing is a separate step that
 * does not wait for that task.
 */
#include "game/app/AdsUtilities.h"

#include "engine/Engine.h"
#include "game/app/AdsSettings.h"

#include <memory>

namespace game {

namespace {

bool RunsOnIOS(engine::Engine& engine) { return engine.Services().CurrentPlatform() == engine::Platform::IOS; }

std::shared_ptr<AdsSettings> Settings(engine::Engine& engine) {
    auto settings = AdsSettings::Instance(engine);
    // Logged again at each lookup that finds no asset. The callers then return an empty id, which
    // still goes on to Initialize.
    if (!settings) engine.GetLog().Error("The content has no AdsSettings asset with the advertising game ids.");
    return settings;
}

}  // namespace

std::string AdsUtilities::AndroidAdsGameID(engine::Engine& engine) {
    const auto settings = Settings(engine);
    return settings ? settings->androidAdsGameID : std::string();
}

std::string AdsUtilities::IOSAdsGameID(engine::Engine& engine) {
    const auto settings = Settings(engine);
    return settings ? settings->iosAdsGameID : std::string();
}

engine::Task AdsUtilities::InitializeAndGetAdsReadyAsync(engine::Engine& engine) {
    // The task's condition keeps this reference after the function has returned, so the services
    // object must outlive the task.
    engine::PlatformServices& services = engine.Services();
    // A platform that is not mobile takes the Android id here and gets testMode true below.
    const std::string gameId = RunsOnIOS(engine) ? IOSAdsGameID(engine) : AndroidAdsGameID(engine);
    const bool testMode = !engine::IsMobilePlatform(services.CurrentPlatform());
    // The service takes ownership of the listener, which holds only a reference to the engine's
    // log, so the log must still exist when the answer comes.
    services.Ads().Initialize(gameId, testMode, false, std::make_unique<AdsInitListener>(engine.GetLog()));
    engine.GetLog().Info("Initializing Ads for " + std::string(engine::PlatformName(services.CurrentPlatform())));
    // Asks the services each frame, so a service replaced meanwhile is the one asked.
    return engine::Task::WhenTrue(engine.Routines(),
                                  [&services] { return services.Ads().IsInitialized() && services.Ads().IsReady(""); });
}

void AdsUtilities::ShowDefaultRewardAdsAsync(engine::Engine& engine,
                                             engine::ListenerLink<engine::IAdsShowListener> listener) {
    engine.Services().Ads().Show(RunsOnIOS(engine) ? IDRewardedIOS : IDRewardedAndroid, std::move(listener));
}

void AdsUtilities::AdsInitListener::OnInitializationComplete() { log_.Info("Initialize Ads Done!!!"); }

void AdsUtilities::AdsInitListener::OnInitializationFailed(engine::AdsInitializationError error,
                                                           const std::string& message) {
    log_.Error("Initialize Ads failed: " + std::string(engine::ErrorName(error)) + ", " + message);
}

}  // namespace game
