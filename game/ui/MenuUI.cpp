/*
 * Shows the best score when the menu starts and loads the game scene, either directly or after
 * resetting the tips.
 */
#include "game/ui/MenuUI.h"

#include "engine/Engine.h"
#include "engine/ui/Text.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/NumberText.h"
#include "game/app/GameInstance.h"
#include "game/ui/SetLabel.h"

namespace game {

void MenuUI::OnStart() {
    GameInstance* gameInstance = GameInstance::IfStarted(GetEngine());
    // Before the game instance has started the label shows 0.
    const int best = gameInstance ? gameInstance->PlayerRecord().maxScore : 0;
    SetLabel(bestScore.Get(), "BEST SCORE " + engine::NumberText(best));
}

void MenuUI::StartGame() { GetEngine().LoadScene(gameSceneName); }

void MenuUI::HowToPlay() {
    if (GameInstance* gameInstance = GameInstance::IfStarted(GetEngine())) {
        PlayerSettingsData& settings = gameInstance->Settings();
        // The list of seen tips is emptied and tips are switched on, so that a player who had
        // turned them off gets them too. Without a game instance the run simply starts.
        settings.tipsSeen.clear();
        settings.showTips = true;
        gameInstance->SaveSettings();
    }
    StartGame();
}

void MenuUI::Reflect(engine::TypeBuilder<MenuUI>& type) {
    type.Name("MenuUI")
        .Base<engine::Behaviour>()
        .Field("gameSceneName", &MenuUI::gameSceneName)
        .NamesScene()
        .Field("bestScore", &MenuUI::bestScore)
        .Operation("StartGame", &MenuUI::StartGame)
        .Operation("HowToPlay", &MenuUI::HowToPlay);
}

}  // namespace game
