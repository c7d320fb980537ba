#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class InputAction;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The player's pause: it stops the run's time on top of any open choice, shows the panel with
// Resume, Restart, Back to menu and the settings, and on Resume counts 3-2-1 in real time
// before flight goes on. A choice open under it is still open afterwards, with no countdown,
// since nothing moves under a choice. It lives on an object that stays active, so that the
// pause action reaches it: the action's press (Escape, a gamepad's Start) opens the panel or
// resumes, the focus-lost action's press (the window or page going out of sight) only opens
// it. A run that has ended, or whose ship is dead, is not paused.
class PausePanel final : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> panel;  // shown while paused
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::GameObject> pauseButton;  // the display's own, hidden while paused
    std::string pauseAction = "Pause";
    std::string focusLostAction = "FocusLost";
    float countdownSeconds = 3;

    // Nothing happens when the run cannot be paused (see above) or the panel is open already.
    void Open();
    void Resume();
    void Restart();
    void BackToMenu();
    bool IsOpen() const;
    bool IsCountingDown() const { return countdownLeft_ > 0; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Reflect(engine::TypeBuilder<PausePanel>& type);

private:
    bool CanPause() const;
    void TogglePause();
    void ShowPanel(bool shown);
    void EndPause();
    void ShowCountdown();
    void LeaveRun(const char* sceneName);
    engine::InputAction* FindAction(const std::string& name) const;

    engine::InputAction* pause_ = nullptr;
    engine::InputAction* focusLost_ = nullptr;
    int pauseSubscription_ = 0;
    int focusLostSubscription_ = 0;
    double countdownLeft_ = 0;
};

}  // namespace game
