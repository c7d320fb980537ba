/*
 * Holds the run while the player pauses and lets it go after a countdown. The input actions and
 * the panel's buttons lead to Open and Resume: Open sets the world's player pause, and Resume
 * hides the panel and either ends the pause at once or starts a count that OnUpdate runs down to
 * EndPause. The world stays held through the panel and the count alike. Restart and BackToMenu
 * leave through LeaveRun, which lifts the holds before loading.
 */
#include "game/ui/PausePanel.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputAction.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/Text.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/GameGui.h"
#include "game/ui/SceneNames.h"
#include "game/ui/SetLabel.h"

#include <cmath>

namespace game {

// A missing action is logged and left without a subscription, while the other still works. The
// handlers capture a bare this, which makes the unsubscribing in OnDestroy necessary.
void PausePanel::OnCreate() {
    pause_ = FindAction(pauseAction);
    focusLost_ = FindAction(focusLostAction);
    if (pause_) pauseSubscription_ = pause_->Subscribe([this](const engine::InputAction&) { TogglePause(); });
    if (focusLost_) focusLostSubscription_ = focusLost_->Subscribe([this](const engine::InputAction&) { Open(); });
}

// Actions outlive the scene, so the subscriptions end with the panel.
void PausePanel::OnDestroy() {
    // An id of 0 means nothing was subscribed, which also covers an action that was not found.
    if (pauseSubscription_ != 0) pause_->Unsubscribe(pauseSubscription_);
    if (focusLostSubscription_ != 0) focusLost_->Unsubscribe(focusLostSubscription_);
}

engine::InputAction* PausePanel::FindAction(const std::string& name) const {
    engine::InputAction* found = GetEngine().Input().Find(name);
    if (!found) GetEngine().GetLog().Error("PausePanel: there is no input action '" + name + "'.");
    return found;
}

// There is no pausing without an active ship, while the world's root stands still, or once the run
// is won. A missing gui does not prevent it.
bool PausePanel::CanPause() const {
    const PlayerAirplane* ship = RunShip();
    const GameWorld* world = RunWorld();
    const GameGui* gui = RunGui();
    return ship && world && ship->GetGameObject().IsActiveInHierarchy() && world->IsMovingRoot() &&
           !(gui && gui->IsRunWon());
}

bool PausePanel::IsOpen() const { return panel && panel->IsActiveSelf(); }

void PausePanel::Open() {
    if (IsOpen() || !CanPause()) return;
    // Also reached during a countdown, when the panel is hidden: the count is dropped and the
    // world stays paused. A press of pause during the count therefore reopens the panel.
    countdownLeft_ = 0;
    if (countdownText) countdownText->GetGameObject().SetActive(false);
    if (GameWorld* world = RunWorld()) world->SetPlayerPaused(true);
    ShowPanel(true);
}

void PausePanel::TogglePause() {
    if (IsOpen()) {
        Resume();
    } else {
        Open();
    }
}

// Under an open choice nothing would move, so there is nothing to count down to.
void PausePanel::Resume() {
    if (!IsOpen()) return;
    ShowPanel(false);
    const GameWorld* world = RunWorld();
    // A countdownSeconds of 0 or less likewise ends the pause without a count.
    if (!world || world->Paused() || countdownSeconds <= 0) {
        EndPause();
        return;
    }
    countdownLeft_ = countdownSeconds;
    ShowCountdown();
}

// Real time, as the run's own time stands still until the count ends.
void PausePanel::OnUpdate() {
    if (!IsCountingDown()) return;
    countdownLeft_ -= GetEngine().GetTime().UnscaledDeltaTime();
    if (countdownLeft_ > 0) {
        ShowCountdown();
        return;
    }
    // A long frame can take the count below 0, so it is set back before the pause ends.
    countdownLeft_ = 0;
    EndPause();
}

void PausePanel::ShowCountdown() {
    if (!countdownText) return;
    countdownText->GetGameObject().SetActive(true);
    // Rounded up, so 2.1 seconds left reads 3 and 0.4 reads 1; 0 is not shown, as this runs only
    // with time left.
    SetLabel(countdownText.Get(), engine::NumberText(static_cast<int>(std::ceil(countdownLeft_))));
}

void PausePanel::EndPause() {
    if (countdownText) countdownText->GetGameObject().SetActive(false);
    if (pauseButton) pauseButton->SetActive(true);
    // Lifts the player's hold alone; a world paused for another reason stays paused.
    if (GameWorld* world = RunWorld()) world->SetPlayerPaused(false);
}

void PausePanel::ShowPanel(bool shown) {
    if (panel) panel->SetActive(shown);
    if (pauseButton) pauseButton->SetActive(!shown && !IsCountingDown());
}

void PausePanel::Restart() { LeaveRun(kGameSceneName); }

void PausePanel::BackToMenu() { LeaveRun(kMenuSceneName); }

// The next scene starts with time running, as every scene does.
void PausePanel::LeaveRun(const char* sceneName) {
    // Leaving works only from the open panel, not during the countdown.
    if (!IsOpen()) return;
    if (GameWorld* world = RunWorld()) {
        world->SetPlayerPaused(false);
        // Unlike EndPause, this lifts the other two holds as well, since the choice or tip behind
        // them is left with the scene.
        world->SetPaused(false);
        world->SetTipHeld(false);
    }
    GetEngine().LoadScene(sceneName);
}

void PausePanel::Reflect(engine::TypeBuilder<PausePanel>& type) {
    type.Name("PausePanel")
        .Base<engine::Behaviour>()
        .Field("panel", &PausePanel::panel)
        .Field("countdownText", &PausePanel::countdownText)
        .Field("pauseButton", &PausePanel::pauseButton)
        .Field("pauseAction", &PausePanel::pauseAction)
        .Field("focusLostAction", &PausePanel::focusLostAction)
        .Field("countdownSeconds", &PausePanel::countdownSeconds)
        .Operation("Open", &PausePanel::Open)
        .Operation("Resume", &PausePanel::Resume)
        .Operation("Restart", &PausePanel::Restart)
        .Operation("BackToMenu", &PausePanel::BackToMenu)
        .Property("IsOpen", [](const PausePanel& self) { return self.IsOpen(); })
        .Property("IsCountingDown", [](const PausePanel& self) { return self.IsCountingDown(); });
}

}  // namespace game
