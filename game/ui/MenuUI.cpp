#include "game/ui/MenuUI.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace game {

void MenuUI::StartGame() { GetEngine().LoadScene(gameSceneName); }

void MenuUI::Reflect(engine::TypeBuilder<MenuUI>& type) {
    type.Name("MenuUI")
        .Base<engine::Behaviour>()
        .Field("gameSceneName", &MenuUI::gameSceneName)
        .NamesScene()
        .Operation("StartGame", &MenuUI::StartGame);
}

}  // namespace game
