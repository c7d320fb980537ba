#pragma once

#include "engine/core/Behaviour.h"
#include "game/ui/SceneNames.h"

#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The menu's way into a run.
class MenuUI final : public engine::Behaviour {
public:
    std::string gameSceneName = kGameSceneName;

    // For the start button.
    void StartGame();

    static void Reflect(engine::TypeBuilder<MenuUI>& type);
};

}  // namespace game
