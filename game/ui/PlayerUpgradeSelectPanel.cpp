/*
 * Runs the choice made on a gained level, from the paused opening to the card, reroll or refusal
 * that follows. DrawOffer fills upgrades_ and the card list from the same draw, because a click
 * comes back only as a slot index into upgrades_. Taking a card and NoUpgrade are the two ways
 * out, and both deactivate the object and lift the run's pause. The active state of the object is
 * the open flag that guards the entry points.
 */
#include "game/ui/PlayerUpgradeSelectPanel.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerStats.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "game/upgrades/DrawLevelUpCards.h"
#include "game/upgrades/UpgradeObject.h"
#include "game/upgrades/WorldModifierBase.h"

#include <fmt/format.h>

namespace game {

// The panel starts closed, so its creation step comes only with the first opening,
// after the first offer has been laid out: the list is looked up when first needed.
WorldModifierSelectionUI* PlayerUpgradeSelectPanel::CardList() {
    if (!selectionUIRef) selectionUIRef = GetComponent<WorldModifierSelectionUI>();
    return selectionUIRef.Get();
}

void PlayerUpgradeSelectPanel::OnEnable() {
    WorldModifierSelectionUI* list = CardList();
    // Enabling happens at each opening, but the handler must be added once; otherwise one click
    // would call UpgradeIndexClicked several times.
    if (subscribed_ || !list) return;
    subscribed_ = true;
    list->indexClicked.Subscribe(
        [panel = engine::Ref<PlayerUpgradeSelectPanel>(this)](int index) {
            if (panel) panel->UpgradeIndexClicked(index);
        });
}

bool PlayerUpgradeSelectPanel::IsOpen() const { return GetGameObject().IsActiveInHierarchy(); }

void PlayerUpgradeSelectPanel::OpenAndInit() {
    if (IsOpen()) return;
    SetRunPaused(true);
    // The cards are laid out while the object is still inactive, so the panel appears with the new
    // offer already in place.
    DrawOffer();
    GetGameObject().SetActive(true);
    // The price has to be reset before the button is refreshed, since the refresh reads it for
    // both the label and the affordability test.
    currentReRollCost_ = 1;
    RefreshReRolButton();
}

void PlayerUpgradeSelectPanel::DrawOffer() {
    const std::optional<RunTargets> run = RunShipAndWorld();
    // With no run the offer becomes empty, and the list is still initialized with it, so the old
    // cards and upgrades_ cannot drift apart.
    upgrades_ = run ? DrawLevelUpCards(run->world) : std::vector<engine::Ref<UpgradeObject>>{};
    if (WorldModifierSelectionUI* list = CardList()) list->Initialize(upgrades_);
}

void PlayerUpgradeSelectPanel::RefreshReRolButton() {
    if (reRollButtonCost) reRollButtonCost->SetText(fmt::format("-{}", currentReRollCost_));
    const PlayerStats* stats = RunPlayerStats();
    // The same condition as in ReRoll, so the button can be pressed just when a reroll would be
    // accepted; a balance equal to the price is enough.
    if (reRollButtonRef) reRollButtonRef->SetInteractable(stats && stats->AntiMatterCount() >= currentReRollCost_);
}

void PlayerUpgradeSelectPanel::ReRoll() {
    PlayerStats* stats = RunPlayerStats();
    if (!stats || stats->AntiMatterCount() < currentReRollCost_) return;
    // The current price is paid before it doubles: three rerolls in one opening cost 1, 2 and 4,
    // so 7 in all.
    stats->ChangeAntiMatterCount(-currentReRollCost_);
    DrawOffer();
    currentReRollCost_ *= 2;
    RefreshReRolButton();
}

// A slot outside the offer, or one whose upgrade is gone, is ignored and leaves the panel open.
void PlayerUpgradeSelectPanel::UpgradeIndexClicked(int index) {
    // Only an open panel takes a card: the first click closes it.
    if (!IsOpen() || index < 0 || index >= static_cast<int>(upgrades_.size()) || !upgrades_[index]) return;
    if (PlayerStats* stats = RunPlayerStats()) stats->ResolveLevel(*upgrades_[index]);
    GetGameObject().SetActive(false);
    SetRunPaused(false);
}

void PlayerUpgradeSelectPanel::NoUpgrade() {
    // Once the panel is closed, a repeated press grants nothing more.
    if (!IsOpen()) return;
    SetRunPaused(false);
    const std::optional<RunTargets> run = RunShipAndWorld();
    // The modifier needs both the ship and the world; without them, or with none set, the panel
    // still closes and the pause still ends.
    if (addExpModifier && run) addExpModifier->Apply(run->ship, run->world);
    GetGameObject().SetActive(false);
}

void PlayerUpgradeSelectPanel::Reflect(engine::TypeBuilder<PlayerUpgradeSelectPanel>& type) {
    type.Name("PlayerUpgradeSelectPanel")
        .Base<engine::Behaviour>()
        .Field("reRollButtonCost", &PlayerUpgradeSelectPanel::reRollButtonCost)
        .Field("reRollButtonRef", &PlayerUpgradeSelectPanel::reRollButtonRef)
        .Field("selectionUIRef", &PlayerUpgradeSelectPanel::selectionUIRef)
        .Field("addExpModifier", &PlayerUpgradeSelectPanel::addExpModifier)
        .Operation("OpenAndInit", &PlayerUpgradeSelectPanel::OpenAndInit)
        .Operation("ReRoll", &PlayerUpgradeSelectPanel::ReRoll)
        .Operation("NoUpgrade", &PlayerUpgradeSelectPanel::NoUpgrade);
}

}  // namespace game
