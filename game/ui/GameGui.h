#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class EnemyUpgradeViewPanel;
class GameOverPanel;
class GameWinPanel;
class PausePanel;
class PlayerAirplane;
class WorldModifierSelectionUI;

// The run's interface hub, reached as `gui` of the run root: it shows the enemies'
// strength per colour and the level-up button while levels are pending, and decides
// how the run ends once the ship dies or the last boss falls.
class GameGui : public engine::Behaviour {
public:
    engine::Ref<engine::Text> whiteHealth;
    engine::Ref<engine::Text> blackHealth;
    engine::Ref<engine::Text> whiteSpeed;
    engine::Ref<engine::Text> blackSpeed;
    engine::Ref<engine::Text> whiteNumber;
    engine::Ref<engine::Text> blackNumber;
    engine::Ref<GameOverPanel> gameOverPanel;
    engine::Ref<GameWinPanel> gameWinPanel;
    engine::Ref<PausePanel> pausePanel;
    engine::Ref<engine::GameObject> resolvedUpgradeButton;
    // Opened by the world-choice triggers.
    engine::Ref<EnemyUpgradeViewPanel> enemyUpgradeViewPanel;
    // Opened by the after-boss triggers.
    engine::Ref<WorldModifierSelectionUI> afterBossOptionUI;
    engine::Ref<engine::AudioSource> uiAudioSource;
    std::shared_ptr<engine::AudioClip> upgradeAudioClip;

    // Rewrites the enemy-strength labels and shows the level-up button exactly while
    // levels are pending.
    virtual void Refresh();
    // The game-over panel when the ship has no health left, the win panel otherwise.
    virtual void EndGame();
    // True once the ship has destroyed as many bosses as the run asks for.
    bool IsRunWon() const;

    void OnStart() override;

    static void Reflect(engine::TypeBuilder<GameGui>& type);

private:
    void RefreshEnemyLabels();
    void RefreshUpgradeButton(const PlayerAirplane& ship);
    void SubscribeToStats(PlayerAirplane& ship);
    void OnPlayerLevelIncreased(int delta);
    void OnPlayerLevelResolved();
    void PlayerStatsOnBossDestroyed();
    void RecordWonRun();
};

}  // namespace game
