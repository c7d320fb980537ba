#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/ui/SceneNames.h"

#include <string>

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The menu's way into a run, the best score so far and the way to learn the game again.
class MenuUI final : public engine::Behaviour {
public:
    std::string gameSceneName = kGameSceneName;
    engine::Ref<engine::Text> bestScore;

    // For the start button.
    void StartGame();
    // For the how-to-play button: a run whose tips all show again, as on the first run.
    void HowToPlay();

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<MenuUI>& type);
};

}  // namespace game
