/*
 * Runs the application-wide start-up and hands out the player's record and settings. Waking leads
 * to StartUpGame, which starts the advertising and analytics tasks, loads both files and then
 * applies the daily refill to the loaded record. Other code changes the record or settings in
 * memory through the returned references, and the save methods write them. Without a file asset
 * the same calls work on session members, and saving returns false.
 */
#include "game/app/GameInstance.h"

#include "engine/Engine.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/platform/DateTime.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/app/AdsUtilities.h"
#include "game/app/PlayerSave.h"
#include "game/app/PlayerSettings.h"
#include "game/player/PlayerAirplane.h"

#include <string>

namespace game {

// Testing HasInstance first matters: with no instance registered, Instance would take the
// on-demand path, which this class forbids, and log an error.
GameInstance* GameInstance::IfStarted(engine::Engine& engine) {
    if (!HasInstance()) return nullptr;
    GameInstance* gameInstance = Instance(engine);
    return &gameInstance->GetEngine() == &engine ? gameInstance : nullptr;
}

PlayerSaveData& GameInstance::PlayerRecord() { return playerSave ? playerSave->CurrentValue() : sessionRecord_; }

bool GameInstance::SavePlayerRecord() { return playerSave && playerSave->Save(GetEngine()); }

PlayerSettingsData& GameInstance::Settings() {
    return playerSettings ? playerSettings->CurrentValue() : sessionSettings_;
}

bool GameInstance::SaveSettings() { return playerSettings && playerSettings->Save(GetEngine()); }

PlayerAirplane* GameInstance::SpawnSelectedShip() {
    // With three templates the indices 0 to 2 pass, while -1 and 3 give a null prefab and so end
    // in the same logged error as an empty reference.
    const bool inRange = shipIndexToUse_ >= 0 && static_cast<std::size_t>(shipIndexToUse_) < shipPrefabs.size();
    const PlayerAirplane* prefab = inRange ? shipPrefabs[static_cast<std::size_t>(shipIndexToUse_)].Get() : nullptr;
    if (!prefab) {
        GetEngine().GetLog().Error("GameInstance: no ship template at index " + std::to_string(shipIndexToUse_) + ".");
        return nullptr;
    }
    return &GetEngine().Instantiate(*prefab);
}

bool GameInstance::TryRefreshRewardAdsCount(bool save) {
    PlayerSaveData& record = PlayerRecord();
    // A refill stored as no possible date (a damaged or edited file) falls on no real day, so
    // it is due as one on an earlier day is.
    const engine::DateTime last = record.GetLastRewardRefreshDateTime();
    const std::int64_t nowTicks = GetEngine().GetClock().UtcNowTicks();
    const engine::DateTime now = engine::DateTime::FromTicks(nowTicks);
    // The year is compared too, because day 40 of one year is not day 40 of the next. Calendar
    // days count, not elapsed hours: a refill at 23:59 is followed by another at 00:01, but one at
    // 00:01 is not repeated at 23:59.
    if (now.year == last.year && now.DayOfYear() == last.DayOfYear()) return false;
    // The count is set, not added to, so unused revives do not pile up over several days.
    record.rewardAdsLeft = rewardAdsMaxCount;
    record.lastRewardsRefreshTick = nowTicks;
    if (save) SavePlayerRecord();
    // True tells that the refill took place, even when the save above failed.
    return true;
}

void GameInstance::OnAwake() { StartUpGame(); }

void GameInstance::OnDestroyMessage() { SavePlayerRecord(); }

void GameInstance::StartUpGame() {
    AdsInit();
    AnalyticInit();
    if (playerSave) {
        playerSave->Load(GetEngine());
    } else {
        GetEngine().GetLog().Warning("GameInstance has no playerSave: progress is kept for this session only.");
    }
    if (playerSettings) playerSettings->Load(GetEngine());
    // This must follow the load, which replaces the whole record and would discard an earlier
    // refill. It stays in memory until the next save; if none happens, the file keeps its old tick
    // and the refill is due again at the next start.
    TryRefreshRewardAdsCount(false);
}

// Tasks, not routines of this object: they go on across scene loads and nobody waits for them.
void GameInstance::AdsInit() { GetEngine().StartTask(AdsInitRoutine(GetEngine())); }

void GameInstance::AnalyticInit() { GetEngine().StartTask(AnalyticInitRoutine(GetEngine().Services().Analytics())); }

// Static, with the engine passed in, so the coroutine holds no pointer to the game instance and
// can finish after that object is gone. The engine is held by reference and must outlive the task.
engine::Routine GameInstance::AdsInitRoutine(engine::Engine& engine) {
    const engine::Task adsReady = AdsUtilities::InitializeAndGetAdsReadyAsync(engine);
    co_await adsReady;
    engine.GetLog().Info("Ads Init@@@@@@!!!!!!");
}

engine::Routine GameInstance::AnalyticInitRoutine(engine::AnalyticsService& analytics) {
    analytics.Initialize();
    co_await analytics.UntilInitialized();
}

void GameInstance::Reflect(engine::TypeBuilder<GameInstance>& type) {
    type.Name("GameInstance")
        .Base<OrvUtils::SingletonBaseBehaviour<GameInstance>>()
        .Field("playerSave", &GameInstance::playerSave)
        .Field("playerSettings", &GameInstance::playerSettings)
        .Field("shipPrefabs", &GameInstance::shipPrefabs)
        .Field("rewardAdsMaxCount", &GameInstance::rewardAdsMaxCount)
        .Property(
            "ShipIndexToUse", [](const GameInstance& self) { return self.ShipIndexToUse(); },
            [](GameInstance& self, int index) { self.SetShipIndexToUse(index); });
}

}  // namespace game
