/*
 * Fills a row of slots with copies of card templates, reports clicks on them, and can apply one
 * slot's cards to the run. Initialize has to come first: it clears the last offer, fills the slots
 * and recentres them. A click only raises indexClicked; the cards take effect through a separate
 * call to SelectIndex, which then closes the row. One slot index runs through roots, homes_ and
 * instanceObjects_, so the three must stay equally long and in the same order.
 */
#include "game/ui/WorldModifierSelectionUI.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/core/RunLookup.h"
#include "game/upgrades/UpgradeObject.h"

#include <algorithm>

namespace game {

// Each listener keeps its slot's index by value, so reordering roots later would make clicks
// report the wrong slot. A slot without a button is passed over.
void WorldModifierSelectionUI::OnCreate() {
    for (std::size_t i = 0; i < roots.size(); ++i) {
        engine::Button* button = roots[i] ? roots[i]->GetGameObject().GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The button may outlive the list; the reference then reads as none.
        button->onClick.AddListener([list = engine::Ref<WorldModifierSelectionUI>(this), slot = static_cast<int>(i)] {
            if (list) list->RaiseClicked(slot);
        });
    }
}

void WorldModifierSelectionUI::RaiseClicked(int slot) {
    if (indexClicked.HasSubscribers()) indexClicked.Raise(slot);
}

void WorldModifierSelectionUI::Initialize(const std::vector<Cards>& templatesPerSlot) {
    // Must precede the filling: on the first call it also creates the per-slot lists that AddCard
    // writes into.
    ClearInstances();
    taken_ = false;
    for (std::size_t i = 0; i < roots.size(); ++i) {
        if (!roots[i]) continue;
        const bool used = i < templatesPerSlot.size();
        roots[i]->GetGameObject().SetActive(used);
        if (!used) continue;
        for (const engine::Ref<UpgradeObject>& cardTemplate : templatesPerSlot[i]) {
            if (cardTemplate) AddCard(static_cast<int>(i), *cardTemplate);
        }
    }
    // The smaller count keeps the averaging within homes_, which has one entry per root.
    CentreShownSlots(std::min(templatesPerSlot.size(), roots.size()));
}

// Taken at the first offer, which may come before the list is first shown.
void WorldModifierSelectionUI::RememberSlotPlaces() {
    for (const engine::Ref<engine::Transform>& root : roots) {
        engine::UiRect* rect = root ? root->GetGameObject().GetComponent<engine::UiRect>() : nullptr;
        // An entry is added even for a missing root or rect, so that indices here match those of
        // roots.
        homes_.push_back({engine::Ref<engine::UiRect>(rect), rect ? rect->OffsetMin() : engine::Vec2{},
                          rect ? rect->OffsetMax() : engine::Vec2{}});
    }
}

// The shown slots move sideways together by the distance between the middle of the full row
// and the middle of their own part of it, so two cards of three sit centred as a pair does.
void WorldModifierSelectionUI::CentreShownSlots(std::size_t shown) {
    // Read once, before any shift; reading again later would take shifted offsets for the home
    // places and let the row drift.
    if (homes_.empty()) RememberSlotPlaces();
    const auto middle = [this](std::size_t count) {
        float sum = 0;
        for (std::size_t i = 0; i < count; ++i) sum += (homes_[i].offsetMin.x + homes_[i].offsetMax.x) / 2;
        return count > 0 ? sum / static_cast<float>(count) : 0.0f;
    };
    // With slot middles at -300, 0 and 300 and two shown, the full row averages 0 and the pair
    // -150, so the shift is 150 and the pair lands at -150 and 150.
    const float shift = shown > 0 ? middle(homes_.size()) - middle(shown) : 0.0f;
    for (const SlotPlace& home : homes_) {
        if (home.rect) home.rect->SetOffsets(home.offsetMin + engine::Vec2{shift, 0}, home.offsetMax + engine::Vec2{shift, 0});
    }
}

void WorldModifierSelectionUI::Initialize(const Cards& templates) {
    std::vector<Cards> templatesPerSlot;
    // An empty reference still uses up a slot, which is then shown without a card.
    for (const engine::Ref<UpgradeObject>& cardTemplate : templates) templatesPerSlot.push_back({cardTemplate});
    Initialize(templatesPerSlot);
}

void WorldModifierSelectionUI::InitializeAndOpen(const std::vector<Cards>& templatesPerSlot) {
    Initialize(templatesPerSlot);
    SetShowUI(true);
}

void WorldModifierSelectionUI::InitializeAndOpen(const Cards& templates) {
    Initialize(templates);
    SetShowUI(true);
}

void WorldModifierSelectionUI::AddCard(int slot, const UpgradeObject& cardTemplate) {
    UpgradeObject& card = GetEngine().Instantiate(cardTemplate, *roots[slot]);
    card.GetTransform().SetSiblingIndex(siblingIndex);
    (*instanceObjects_)[slot].emplace_back(card);
}

void WorldModifierSelectionUI::ClearInstances() {
    if (!instanceObjects_) {
        instanceObjects_.emplace(roots.size());
        return;
    }
    for (Cards& cards : *instanceObjects_) {
        for (const engine::Ref<UpgradeObject>& card : cards) {
            if (card) GetEngine().Destroy(card->GetGameObject());
        }
        cards.clear();
    }
}

void WorldModifierSelectionUI::SelectIndex(int slot) {
    // A slot that holds no cards passes this check, so choosing it still closes the row.
    if (!instanceObjects_ || slot < 0 || slot >= static_cast<int>(instanceObjects_->size()) || taken_) return;
    // Set before the cards apply, so a call arriving while they do is turned away.
    taken_ = true;
    const std::optional<RunTargets> run = RunShipAndWorld();
    for (const engine::Ref<UpgradeObject>& card : (*instanceObjects_)[slot]) {
        if (card && run) card->Apply(run->ship, run->world);
    }
    SetShowUI(false);
}

void WorldModifierSelectionUI::SetShowUI(bool show) {
    // Hiding leaves the flag alone; showing clears it, so cards reopened without a new Initialize
    // can be taken again.
    if (show) taken_ = false;
    GetGameObject().SetActive(show);
    SetRunPaused(show);
}

void WorldModifierSelectionUI::Reflect(engine::TypeBuilder<WorldModifierSelectionUI>& type) {
    type.Name("WorldModifierSelectionUI")
        .Base<engine::Behaviour>()
        .Field("roots", &WorldModifierSelectionUI::roots)
        .Field("siblingIndex", &WorldModifierSelectionUI::siblingIndex)
        .Operation("SelectIndex", &WorldModifierSelectionUI::SelectIndex)
        .Operation("SetShowUI", &WorldModifierSelectionUI::SetShowUI);
}

}  // namespace game
