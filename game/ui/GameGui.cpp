#include "game/ui/GameGui.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/EnemyUpgradeViewPanel.h"
#include "game/ui/WorldModifierSelectionUI.h"

namespace game {

// The labels and the button are built by the heads-up display.
void GameGui::Refresh() {}

// The panels are built by the heads-up display.
void GameGui::EndGame() {}

void GameGui::Reflect(engine::TypeBuilder<GameGui>& type) {
    type.Name("GameGui")
        .Base<engine::Behaviour>()
        .Field("enemyUpgradeViewPanel", &GameGui::enemyUpgradeViewPanel)
        .Field("afterBossOptionUI", &GameGui::afterBossOptionUI)
        .Operation("Refresh", &GameGui::Refresh)
        .Operation("EndGame", &GameGui::EndGame);
}

}  // namespace game
