/*
 * Shows a set of upgrades about to be applied and lets the player pay antimatter to strike some
 * out. Show pauses the run and marks every upgrade as kept, RemoveClicked clears marks, and Apply
 * uses what is left, resumes the run and closes the panel. The marks, upgrades and buttons are
 * matched by index, so their order must agree.
 */
#include "game/ui/EnemyUpgradeViewPanel.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/core/GameWorld.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/player/PlayerStats.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "game/upgrades/UpgradeObject.h"

namespace game {
namespace {

constexpr int kStrikeOutPrice = 1;

}  // namespace

void EnemyUpgradeViewPanel::OnEnable() {
    // Enabling can happen each time the panel opens, so this flag keeps the buttons from gathering
    // duplicate listeners.
    if (subscribed_) return;
    subscribed_ = true;
    for (std::size_t j = 0; j < uiRefs.size(); ++j) {
        if (!uiRefs[j].removeButton) continue;
        uiRefs[j].removeButton->onClick.AddListener(
            [panel = engine::Ref<EnemyUpgradeViewPanel>(this), index = static_cast<int>(j)] {
                if (panel) panel->RemoveClicked(index);
            });
    }
}

bool EnemyUpgradeViewPanel::IsOpen() const { return GetGameObject().IsActiveInHierarchy(); }

void EnemyUpgradeViewPanel::Show(const std::vector<engine::Ref<UpgradeObject>>& templates) {
    SetRunPaused(true);
    // The marks must be reset before RefreshUI, which reads them to set the crosses and buttons.
    upgradeStatus_.assign(templates.size(), true);
    RefreshUI();
    upgrades_ = templates;
    if (selectionUIRef) selectionUIRef->Initialize(upgrades_);
    GetGameObject().SetActive(true);
}

void EnemyUpgradeViewPanel::RefreshUI() {
    const PlayerStats* stats = RunPlayerStats();
    const bool canPay = stats && stats->AntiMatterCount() >= kStrikeOutPrice;
    // The shorter list sets the limit: with three upgrades and two button slots, the third cannot
    // be struck out, yet Apply still uses it.
    for (std::size_t j = 0; j < upgradeStatus_.size() && j < uiRefs.size(); ++j) {
        const UIItemRefs& refs = uiRefs[j];
        if (refs.crossOverlay) refs.crossOverlay->SetActive(!upgradeStatus_[j]);
        if (!refs.removeButton) continue;
        refs.removeButton->GetGameObject().SetActive(upgradeStatus_[j]);
        refs.removeButton->SetInteractable(canPay);
    }
}

void EnemyUpgradeViewPanel::RemoveClicked(int index) {
    if (index < 0 || index >= static_cast<int>(upgradeStatus_.size()) || !upgradeStatus_[index]) return;
    PlayerStats* stats = RunPlayerStats();
    // The balance is checked again at the click, because ChangeAntiMatterCount has no floor.
    if (!stats || stats->AntiMatterCount() < kStrikeOutPrice) return;
    upgradeStatus_[index] = false;
    stats->ChangeAntiMatterCount(-kStrikeOutPrice);
    // Refreshes every slot, not just this one: going from 1 antimatter to 0 also disables the
    // remaining buttons.
    RefreshUI();
}

void EnemyUpgradeViewPanel::Apply() {
    // A second call after closing stops here, so the upgrades are not applied twice.
    if (!IsOpen()) return;
    const std::optional<RunTargets> run = RunShipAndWorld();
    // Without a run the loop is skipped, but the panel still closes and the pause is lifted.
    for (std::size_t i = 0; i < upgrades_.size() && run; ++i) {
        if (upgradeStatus_[i] && upgrades_[i]) upgrades_[i]->Apply(run->ship, run->world);
    }
    SetRunPaused(false);
    GetGameObject().SetActive(false);
}

void EnemyUpgradeViewPanel::UIItemRefs::Reflect(engine::TypeBuilder<UIItemRefs>& type) {
    type.Name("UIItemRefs")
        .Field("removeButton", &UIItemRefs::removeButton)
        .Field("crossOverlay", &UIItemRefs::crossOverlay);
}

void EnemyUpgradeViewPanel::Reflect(engine::TypeBuilder<EnemyUpgradeViewPanel>& type) {
    type.Name("EnemyUpgradeViewPanel")
        .Base<engine::Behaviour>()
        .Field("selectionUIRef", &EnemyUpgradeViewPanel::selectionUIRef)
        .Field("uiRefs", &EnemyUpgradeViewPanel::uiRefs)
        .Operation("Apply", &EnemyUpgradeViewPanel::Apply);
}

}  // namespace game
