/*
 * Shows short tips one at a time as the run reaches the situations they explain. NoticeSituations
 * offers tips by name, Offer filters them into the waiting_ queue, and ShowNext takes the front
 * one, marks it seen and may hold the world still. OnUpdate then runs its timer, first releasing
 * the world and later hiding the tip. An empty showing_ means that no tip is up and the next may
 * start.
 */
#include "game/ui/TipsDirector.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/app/GameInstance.h"
#include "game/bosses/Boss.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/SetLabel.h"

#include <algorithm>

namespace game {

void TipsDirector::OnStart() {
    Hide();
    // This tip is offered only here; it waits in the queue until an update shows it.
    Offer("Steer");
}

void TipsDirector::OnUpdate() {
    NoticeSituations();
    const GameWorld* world = RunWorld();
    const bool held = world && world->PlayerPaused();
    if (!showing_.empty()) {
        // Unscaled time is used, and the player's pause stops it, so a tip does not run out behind
        // the pause panel.
        if (!held) shownFor_ += GetEngine().GetTime().UnscaledDeltaTime();
        // The hold may end before the tip does: with a hold of 2 and a show time of 5, the world
        // moves again after 2 seconds and the tip stays for 3 more.
        if (shownFor_ >= holdSeconds) HoldWorld(false);
        if (shownFor_ >= showSeconds) {
            Hide();
        } else {
            PlaceAwayFromShip();
        }
    }
    // Tested after the hiding above, so a waiting tip can follow in the same frame.
    if (showing_.empty() && !held) ShowNext();
}

// Polled, as each situation is a plain fact of the run that a frame can read; one whose tip
// is settled is not read.
void TipsDirector::NoticeSituations() {
    // Flight time adds up DeltaTime, not the unscaled time that the tip's own timer uses.
    flownFor_ += GetEngine().GetTime().DeltaTime();
    if (settled_.all()) return;
    if (flownFor_ >= coloursAfterSeconds) {
        Offer("Colours");
        Offer("Switch");
    }
    if (const PlayerStats* stats = RunPlayerStats()) {
        if (stats->DestroyedEnemies() > 0) Offer("Drops");
        if (stats->Level() > 0) Offer("LevelUp");
    }
    // The Settled test comes first so that a finished tip costs no further look at the scene.
    if (!Settled("Band") && enemyUpgradeView && enemyUpgradeView->IsActiveInHierarchy()) Offer("Band");
    if (!Settled("Boss") && GetGameObject().GetScene().FirstLive<Boss>()) Offer("Boss");
}

void TipsDirector::Offer(std::string_view tip) {
    if (Settled(tip)) return;
    GameInstance* gameInstance = GameInstance::IfStarted(GetEngine());
    if (!gameInstance) return;
    const PlayerSettingsData& settings = gameInstance->Settings();
    // A tip without a text, or one already seen, can never be shown, so it is settled and later
    // offers return at once.
    if (!TextOf(tip) || settings.HasSeenTip(tip)) {
        settled_.set(IndexOf(tip));
        return;
    }
    // Tips being switched off does not settle anything, so switching them on during the run lets a
    // lasting situation offer its tip again.
    if (!settings.showTips || tip == showing_) return;
    // A situation usually holds for many frames and offers its tip in each; without this check the
    // queue would fill with copies.
    if (std::find(waiting_.begin(), waiting_.end(), tip) != waiting_.end()) return;
    waiting_.push_back(tip);
}

// A tip counts as seen once it is shown, so a run cut short does not show it again.
void TipsDirector::ShowNext() {
    GameInstance* gameInstance = GameInstance::IfStarted(GetEngine());
    if (waiting_.empty() || !gameInstance) return;
    showing_ = waiting_.front();
    waiting_.pop_front();
    shownFor_ = 0;
    gameInstance->Settings().MarkTipSeen(showing_);
    gameInstance->SaveSettings();
    // The lookup is used without a null check because Offer queues only tips that have a text.
    const std::string& text = TextOf(showing_)->text;
    SetLabel(topText.Get(), text);
    // Both slots get the text, so changing sides later only means switching their objects.
    SetLabel(bottomText.Get(), text);
    PlaceAwayFromShip();
    // A hold time of 0 shows the tip without stopping the world.
    HoldWorld(holdSeconds > 0);
}

void TipsDirector::Hide() {
    showing_ = {};
    HoldWorld(false);
    if (topSlot) topSlot->SetActive(false);
    if (bottomSlot) bottomSlot->SetActive(false);
}

void TipsDirector::HoldWorld(bool held) {
    GameWorld* world = RunWorld();
    // OnUpdate calls this in each frame once the hold is over, so the world is told only of a real
    // change.
    if (world && world->TipHeld() != held) world->SetTipHeld(held);
}

// The field's upper half is the display's neighbour, so a ship there gets the tip below it.
void TipsDirector::PlaceAwayFromShip() {
    const PlayerAirplane* ship = RunShip();
    const std::optional<engine::Vec3> view = RunCameraPosition();
    // Height is measured against the camera: with the camera at y 0, a ship at y 3 gets the bottom
    // slot. Without a ship or camera the top slot is used.
    const bool shipHigh = ship && view && ship->GetTransform().Position().y > view->y;
    if (topSlot) topSlot->SetActive(!shipHigh);
    if (bottomSlot) bottomSlot->SetActive(shipHigh);
}

// The first entry with the name wins. The pointer leads into tips, so it must not be kept across a
// change to that list.
const TipText* TipsDirector::TextOf(std::string_view tip) const {
    const auto found = std::find_if(tips.begin(), tips.end(), [tip](const TipText& entry) { return entry.name == tip; });
    return found != tips.end() ? &*found : nullptr;
}

// An unknown name gives the size of kTipNames, one past the last valid index, so each offered name
// has to be listed there.
std::size_t TipsDirector::IndexOf(std::string_view tip) {
    return static_cast<std::size_t>(std::find(kTipNames.begin(), kTipNames.end(), tip) - kTipNames.begin());
}

void TipsDirector::Reflect(engine::TypeBuilder<TipsDirector>& type) {
    type.Name("TipsDirector")
        .Base<engine::Behaviour>()
        .Field("tips", &TipsDirector::tips)
        .Field("topSlot", &TipsDirector::topSlot)
        .Field("topText", &TipsDirector::topText)
        .Field("bottomSlot", &TipsDirector::bottomSlot)
        .Field("bottomText", &TipsDirector::bottomText)
        .Field("enemyUpgradeView", &TipsDirector::enemyUpgradeView)
        .Field("showSeconds", &TipsDirector::showSeconds)
        .Field("holdSeconds", &TipsDirector::holdSeconds)
        .Field("coloursAfterSeconds", &TipsDirector::coloursAfterSeconds);
}

}  // namespace game
