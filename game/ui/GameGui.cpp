/*
 * Keeps the run's display in step with the ship's stats and carries a won run to its end. OnStart
 * draws everything once and subscribes to the stats; level events redraw, and each destroyed boss
 * is checked against the number the run asks for. The last one stops the world's movement, records
 * the win and schedules EndGame, which picks the panel from the ship's health. World, ship and
 * settings are looked up at each use, and a step whose object is missing is skipped.
 */
#include "game/ui/GameGui.h"

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"
#include "game/app/GameInstance.h"
#include "game/core/GameSettings.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/GameOverPanel.h"
#include "game/ui/GameWinPanel.h"
#include "game/ui/PausePanel.h"
#include "game/ui/SetLabel.h"
#include "game/ui/WorldModifierSelectionUI.h"

namespace game {

namespace {

// The last boss's fall is shown for this long before the win panel opens.
constexpr double kWinPanelDelay = 2;

}  // namespace

void GameGui::OnStart() {
    Refresh();
    // The ship must exist by now, since this is the only place that subscribes to its stats.
    if (PlayerAirplane* ship = RunShip()) SubscribeToStats(*ship);
}

void GameGui::Refresh() {
    RefreshEnemyLabels();
    if (const PlayerAirplane* ship = RunShip()) RefreshUpgradeButton(*ship);
}

// Increases are shown as factors, so a world without enemy upgrades reads 1 everywhere.
void GameGui::RefreshEnemyLabels() {
    const GameWorld* world = RunWorld();
    if (!world) return;
    const GameWorldNumerics& numerics = world->WorldNumerics();
    SetLabel(whiteHealth.Get(), engine::NumberText(numerics.whiteEnemyHealth));
    SetLabel(blackHealth.Get(), engine::NumberText(numerics.blackEnemyHealth));
    // Speed and number are kept as increases on top of one, so 0.5 is shown as 1.5; health goes in
    // as it stands.
    SetLabel(whiteSpeed.Get(), engine::NumberText(numerics.whiteEnemySpeedIncrease + 1.0f));
    SetLabel(blackSpeed.Get(), engine::NumberText(numerics.blackEnemySpeedIncrease + 1.0f));
    SetLabel(whiteNumber.Get(), engine::NumberText(numerics.whiteEnemyNumIncrease + 1));
    SetLabel(blackNumber.Get(), engine::NumberText(numerics.blackEnemyNumIncrease + 1));
}

void GameGui::RefreshUpgradeButton(const PlayerAirplane& ship) {
    if (!resolvedUpgradeButton) return;
    const PlayerStats& stats = ship.PlayerStats();
    // At level 4 with 3 resolved the button shows; once both are 4 it is hidden.
    resolvedUpgradeButton->SetActive(stats.ResolvedLevel() < stats.Level());
}

void GameGui::SubscribeToStats(PlayerAirplane& ship) {
    // Nothing here unsubscribes, so each handler captures a Ref and tests it before the call
    // instead of relying on a bare this.
    const engine::Ref<GameGui> self(this);
    PlayerStats& stats = ship.PlayerStats();
    stats.bossDestroyed.Subscribe([self] {
        if (self) self->PlayerStatsOnBossDestroyed();
    });
    stats.levelIncreased.Subscribe([self](int delta) {
        if (self) self->OnPlayerLevelIncreased(delta);
    });
    stats.levelResolved.Subscribe([self] {
        if (self) self->OnPlayerLevelResolved();
    });
}

// One sound however many levels one kill gave.
void GameGui::OnPlayerLevelIncreased(int /*delta*/) {
    Refresh();
    if (uiAudioSource) uiAudioSource->PlayOneShot(upgradeAudioClip);
}

void GameGui::OnPlayerLevelResolved() { Refresh(); }

void GameGui::PlayerStatsOnBossDestroyed() {
    const GameSettings* settings = RunSettings();
    const PlayerAirplane* ship = RunShip();
    if (!settings || !ship) return;
    // Equality lets only the kill that reaches the goal through: with a goal of 3 the third boss
    // ends the run, and a fourth would not record the win again.
    if (ship->PlayerStats().DestroyedBosses() != settings->gameRoundToEnd) return;
    // This also shuts out the pause, as PausePanel::CanPause asks for a moving root.
    if (GameWorld* world = RunWorld()) world->SetIsMovingRoot(false);
    // Recorded before the delay, so the win is kept even if the scene is left before the panel
    // opens.
    RecordWonRun();
    // The name must match the operation registered in Reflect.
    GetEngine().Delayed().Schedule(*this, "EndGame", kWinPanelDelay);
}

bool GameGui::IsRunWon() const {
    const GameSettings* settings = RunSettings();
    const PlayerAirplane* ship = RunShip();
    return settings && ship && ship->PlayerStats().DestroyedBosses() >= settings->gameRoundToEnd;
}

void GameGui::RecordWonRun() {
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    if (!gameInstance) return;
    PlayerSaveData& record = gameInstance->PlayerRecord();
    record.CountFinishedRun();
    // Without a ship the run is still counted and saved, only with no score.
    if (const PlayerAirplane* ship = RunShip()) record.RecordScore(ship->PlayerStats().Score());
    gameInstance->SavePlayerRecord();
}

void GameGui::EndGame() {
    const PlayerAirplane* ship = RunShip();
    if (!ship) return;
    // Judged when the delay is over, not when the boss fell: a ship that has no health left by
    // then gets the game-over panel.
    if (ship->Health <= 0) {
        if (gameOverPanel) gameOverPanel->ShowPanel();
    } else if (gameWinPanel) {
        gameWinPanel->ShowPanel();
    }
}

void GameGui::Reflect(engine::TypeBuilder<GameGui>& type) {
    type.Name("GameGui")
        .Base<engine::Behaviour>()
        .Field("whiteHealth", &GameGui::whiteHealth)
        .Field("blackHealth", &GameGui::blackHealth)
        .Field("whiteSpeed", &GameGui::whiteSpeed)
        .Field("blackSpeed", &GameGui::blackSpeed)
        .Field("whiteNumber", &GameGui::whiteNumber)
        .Field("blackNumber", &GameGui::blackNumber)
        .Field("gameOverPanel", &GameGui::gameOverPanel)
        .Field("gameWinPanel", &GameGui::gameWinPanel)
        .Field("pausePanel", &GameGui::pausePanel)
        .Field("resolvedUpgradeButton", &GameGui::resolvedUpgradeButton)
        .Field("enemyUpgradeViewPanel", &GameGui::enemyUpgradeViewPanel)
        .Field("afterBossOptionUI", &GameGui::afterBossOptionUI)
        .Field("uiAudioSource", &GameGui::uiAudioSource)
        .Field("upgradeAudioClip", &GameGui::upgradeAudioClip)
        .Operation("Refresh", &GameGui::Refresh)
        .Operation("EndGame", &GameGui::EndGame);
}

}  // namespace game
