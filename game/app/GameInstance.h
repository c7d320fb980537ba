#pragma once

#include "engine/core/Ref.h"
#include "game/app/PlayerSaveData.h"
#include "game/app/PlayerSettingsData.h"
#include "game/app/SingletonBaseBehaviour.h"

#include <memory>
#include <vector>

namespace engine {
class AnalyticsService;
class Routine;
}  // namespace engine

namespace game {

class PlayerAirplane;
class PlayerSave;
class PlayerSettings;

// The application-wide object that outlives scene changes. Placed in the first scene, it
// loads the player's save and settings, starts the advertising and analytics services and refills the
// daily revives; it knows the selectable ships and which one the player chose, creates that
// ship for a run, and saves when it is destroyed. It is never made on demand.
class GameInstance final : public OrvUtils::SingletonBaseBehaviour<GameInstance> {
public:
    std::shared_ptr<PlayerSave> playerSave;
    std::shared_ptr<PlayerSettings> playerSettings;  // optional: without it the defaults last the session
    std::vector<engine::Ref<PlayerAirplane>> shipPrefabs;  // templates, in menu order
    int rewardAdsMaxCount = 1;                             // revives by advertisement per day

    bool AllowCreateOnDemand() const override { return false; }
    // The instance running in this engine, never made on demand: none before the first scene
    // has started it, or when the thread's instance belongs to another engine.
    static GameInstance* IfStarted(engine::Engine& engine);

    // The save file asset; none when the scene sets none.
    PlayerSave* GetPlayerSave() const { return playerSave.get(); }
    // The live record: the save file's, or one kept for this session only when there is no
    // save file. Change it, then SavePlayerRecord at the moments that keep progress.
    PlayerSaveData& PlayerRecord();
    // False when nothing was written (no save file, or a failed write, which is logged; the
    // record stays in memory and the next save tries again).
    bool SavePlayerRecord();
    // The live settings, from the settings file, or kept for this session only without one;
    // SaveSettings after changing them.
    PlayerSettingsData& Settings();
    bool SaveSettings();

    int ShipIndexToUse() const { return shipIndexToUse_; }
    void SetShipIndexToUse(int index) { shipIndexToUse_ = index; }

    // A copy of the chosen template, at the template's own placement, with no parent;
    // none (and an error in the log) when the index names no template.
    PlayerAirplane* SpawnSelectedShip();

    // Sets the revives left to rewardAdsMaxCount when the universal-time calendar day has
    // changed since the last refill (or there never was one); saves then if `save` is set.
    bool TryRefreshRewardAdsCount(bool save);

    static void Reflect(engine::TypeBuilder<GameInstance>& type);

protected:
    void OnAwake() override;
    void OnDestroyMessage() override;

private:
    void StartUpGame();
    void AdsInit();
    void AnalyticInit();
    static engine::Routine AdsInitRoutine(engine::Engine& engine);
    static engine::Routine AnalyticInitRoutine(engine::AnalyticsService& analytics);

    int shipIndexToUse_ = 0;
    PlayerSaveData sessionRecord_;
    PlayerSettingsData sessionSettings_;
};

}  // namespace game
