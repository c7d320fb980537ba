/*
 * Opens the win panel by activating its own scene object, which GameGui::EndGame asks for while
 * the ship has health left, and leaves the run by loading the menu scene.
 */
#include "game/ui/GameWinPanel.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/SceneNames.h"

namespace game {

void GameWinPanel::ShowPanel() { GetGameObject().SetActive(true); }

void GameWinPanel::Back() { GetEngine().LoadScene(kMenuSceneName); }

void GameWinPanel::Reflect(engine::TypeBuilder<GameWinPanel>& type) {
    type.Name("GameWinPanel")
        .Base<engine::Behaviour>()
        .Operation("ShowPanel", &GameWinPanel::ShowPanel)
        .Operation("Back", &GameWinPanel::Back);
}

}  // namespace game
