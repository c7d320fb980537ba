#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/services/IAdsShowListener.h"

#include <string>

namespace engine {
class Button;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class GameInstance;

// The panel that follows the ship's death: the run's score and the best score,
// a revive paid by watching a rewarded advertisement (a few per day), a restart and the
// way back to the menu.
// One completed advertisement gives one revive: while one is being shown the revive
// button takes no press, and a failed show gives the button back.
class GameOverPanel final : public engine::Behaviour, public engine::IAdsShowListener {
public:
    engine::Ref<engine::Button> reviveAdsButton;
    engine::Ref<engine::Text> rewardAdsLeftText;  // revives left today, of the daily maximum
    engine::Ref<engine::Text> highScore;
    engine::Ref<engine::Text> endScore;
    bool adsDone = false;
    engine::ShowCompletionState adsResult = engine::ShowCompletionState::Unknown;

    void ShowPanel();
    // For the restart button: a fresh run.
    void RestartGame();
    // For the menu button: changing ship needs no quitting.
    void BackToMenu();
    // For the revive button.
    void ShowReviveAds();

    void OnShowFailure(const std::string& placementId, engine::AdsShowError error, const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, engine::ShowCompletionState state) override;

    static void Reflect(engine::TypeBuilder<GameOverPanel>& type);

private:
    engine::Routine CheckAdsDone();
    bool IsShowingAds() const;
    void ShowReviveOffer(GameInstance& gameInstance);
    void ShowScores(GameInstance& gameInstance);
    void ReviveShip(GameInstance& gameInstance);
    void PlayOpeningSound() const;

    engine::RoutineHandle checkAdsDone_;
};

}  // namespace game
