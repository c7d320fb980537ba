/*
 * Shows the scores after the ship's death and trades a completed advertisement for a revive.
 * ShowPanel refills the allowance, sets up the revive button and saves the best score.
 * ShowReviveAds starts a waiting routine and then the advertisement; the listener callbacks only
 * leave adsResult and adsDone behind, and CheckAdsDone turns them into a revive or a renewed
 * offer. The handle checkAdsDone_ marks an advertisement in progress and keeps the button disabled
 * meanwhile.
 */
#include "game/ui/GameOverPanel.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"
#include "game/app/AdsUtilities.h"
#include "game/app/GameInstance.h"
#include "game/app/PlayerSaveData.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/SceneNames.h"
#include "game/ui/SetLabel.h"

#include <algorithm>

namespace game {

namespace {

// A completed advertisement brings the ship back with this much health.
constexpr int kReviveHealth = 2;

}  // namespace

void GameOverPanel::ShowPanel() {
    GetGameObject().SetActive(true);
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    // Without a game instance the panel is still open, but the offer, the sound and the scores are
    // skipped.
    if (!gameInstance) return;
    // The refill is written with the best score below.
    gameInstance->TryRefreshRewardAdsCount(false);
    // Whether an advertisement is ready decides if the button is visible; whether it takes a press
    // is decided apart from that, in ShowReviveOffer.
    if (reviveAdsButton) reviveAdsButton->GetGameObject().SetActive(GetEngine().Services().Ads().IsReady(""));
    ShowReviveOffer(*gameInstance);
    PlayOpeningSound();
    ShowScores(*gameInstance);
}

void GameOverPanel::ShowReviveOffer(GameInstance& gameInstance) {
    const int left = gameInstance.PlayerRecord().rewardAdsLeft;
    // With none left the button stays in view but takes no press; with 2 of 3 left the label reads
    // 2/3.
    if (reviveAdsButton) reviveAdsButton->SetInteractable(left > 0 && !IsShowingAds());
    SetLabel(rewardAdsLeftText.Get(), RatioText(left, gameInstance.rewardAdsMaxCount));
}

void GameOverPanel::PlayOpeningSound() const {
    if (engine::AudioSource* sound = GetComponent<engine::AudioSource>()) sound->Play();
}

// The best score is saved every time, changed or not.
void GameOverPanel::ShowScores(GameInstance& gameInstance) {
    const PlayerAirplane* ship = RunShip();
    const int score = ship ? ship->PlayerStats().Score() : 0;
    SetLabel(endScore.Get(), engine::NumberText(score));
    PlayerSaveData& record = gameInstance.PlayerRecord();
    record.RecordScore(score);
    gameInstance.SavePlayerRecord();
    // Read after RecordScore, so a best set by this very run is the one shown.
    SetLabel(highScore.Get(), engine::NumberText(record.maxScore));
}

void GameOverPanel::BackToMenu() { GetEngine().LoadScene(kMenuSceneName); }

void GameOverPanel::RestartGame() {
    GetEngine().LoadScene(kGameSceneName);
    // Ends a pending wait for an advertisement, so its result can no longer revive the ship of the
    // run being left.
    GetEngine().Routines().StopAllOf(*this);
}

// A second press while an advertisement is being shown would wait on the same
// result twice and revive twice for one advertisement.
void GameOverPanel::ShowReviveAds() {
    if (IsShowingAds()) return;
    // Both are reset before the wait starts, as an adsDone left true by the last advertisement
    // would end it at once. The show is asked for last, so that a callback arriving during that
    // call is not overwritten.
    adsResult = engine::ShowCompletionState::Unknown;
    adsDone = false;
    if (reviveAdsButton) reviveAdsButton->SetInteractable(false);
    checkAdsDone_ = GetEngine().Routines().Start(CheckAdsDone(), this);
    AdsUtilities::ShowDefaultRewardAdsAsync(GetEngine(), this);
}

bool GameOverPanel::IsShowingAds() const { return GetEngine().Routines().IsRunning(checkAdsDone_); }

// Looks at adsDone once a frame. The handle has to be cleared before ShowReviveOffer, which asks
// IsShowingAds: this routine is itself still running at that point, and the button would stay
// disabled.
engine::Routine GameOverPanel::CheckAdsDone() {
    while (!adsDone) co_await engine::WaitFrame{};
    checkAdsDone_ = {};  // the wait is over: the button may be offered again
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    if (!gameInstance) co_return;
    // Any other result, such as the Unknown left by a failed show, costs no revive and brings the
    // offer back.
    if (adsResult != engine::ShowCompletionState::Completed) {
        ShowReviveOffer(*gameInstance);
        co_return;
    }
    ReviveShip(*gameInstance);
}

void GameOverPanel::ReviveShip(GameInstance& gameInstance) {
    PlayerSaveData& record = gameInstance.PlayerRecord();
    // The one place here that uses up a revive, reached only after a completed advertisement; 1
    // becomes 0, and 0 stays 0.
    record.rewardAdsLeft = std::max(0, record.rewardAdsLeft - 1);
    gameInstance.SavePlayerRecord();
    if (PlayerAirplane* ship = RunShip()) ship->Revive(kReviveHealth);
    GetGameObject().SetActive(false);
}

// Ends the wait as well: the button is usable again, with no revive and no count used.
void GameOverPanel::OnShowFailure(const std::string& /*placementId*/, engine::AdsShowError error,
                                  const std::string& message) {
    GetEngine().GetLog().Warning("Show Ads failed: [" + std::string(engine::ErrorName(error)) + "], " + message + "!");
    adsResult = engine::ShowCompletionState::Unknown;
    adsDone = true;
}

// The start and a click do not matter to the wait; only a failure or a completion ends it.
void GameOverPanel::OnShowStart(const std::string& /*placementId*/) {}

void GameOverPanel::OnShowClick(const std::string& /*placementId*/) {}

// Being called does not yet earn the revive: the state tells how the show ended, and CheckAdsDone
// judges it.
void GameOverPanel::OnShowComplete(const std::string& /*placementId*/, engine::ShowCompletionState state) {
    GetEngine().GetLog().Info("Show Ads complete: " + std::string(engine::StateName(state)));
    adsResult = state;
    adsDone = true;
}

void GameOverPanel::Reflect(engine::TypeBuilder<GameOverPanel>& type) {
    type.Name("GameOverPanel")
        .Base<engine::Behaviour>()
        .Field("reviveAdsButton", &GameOverPanel::reviveAdsButton)
        .Field("rewardAdsLeftText", &GameOverPanel::rewardAdsLeftText)
        .Field("highScore", &GameOverPanel::highScore)
        .Field("endScore", &GameOverPanel::endScore)
        .Operation("ShowPanel", &GameOverPanel::ShowPanel)
        .Operation("RestartGame", &GameOverPanel::RestartGame)
        .Operation("BackToMenu", &GameOverPanel::BackToMenu)
        .Operation("ShowReviveAds", &GameOverPanel::ShowReviveAds);
}

}  // namespace game
