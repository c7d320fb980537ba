#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class EnemyUpgradeViewPanel;
class WorldModifierSelectionUI;

// The run's heads-up display, reached as `gui` of the run root.
class GameGui : public engine::Behaviour {
public:
    // Opened by the world-choice triggers.
    engine::Ref<EnemyUpgradeViewPanel> enemyUpgradeViewPanel;
    // Opened by the after-boss triggers.
    engine::Ref<WorldModifierSelectionUI> afterBossOptionUI;

    // Rewrites the enemy-strength labels and the level-up button.
    virtual void Refresh();
    // Shows the game-over panel when the ship has no health left, the win panel otherwise.
    virtual void EndGame();

    static void Reflect(engine::TypeBuilder<GameGui>& type);
};

}  // namespace game
