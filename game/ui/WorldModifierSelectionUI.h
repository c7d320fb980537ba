#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec2.h"
#include "engine/core/Transform.h"

#include <optional>
#include <vector>

namespace engine {
class UiRect;
template <class T>
class TypeBuilder;
}

namespace game {

class UpgradeObject;

// The row of card slots that every in-run choice is shown on. Callers hand it
// card templates; it puts copies of them under its slots (`roots`), reports which
// slot's button was clicked, and can take one slot's cards itself and close.
class WorldModifierSelectionUI final : public engine::Behaviour {
public:
    using Cards = std::vector<engine::Ref<UpgradeObject>>;

    // The slots in display order; a slot's index here is its index everywhere.
    // Their number must not change once the list is created.
    std::vector<engine::Ref<engine::Transform>> roots;
    // Where among a slot's children each new card goes.
    int siblingIndex = 0;
    // The slot whose button was clicked.
    engine::Event<int> indexClicked;

    // One group of cards per slot; slots beyond the groups are hidden and the shown ones
    // centred in the row, groups beyond the slots are ignored. The previous cards are
    // destroyed first.
    void Initialize(const std::vector<Cards>& templatesPerSlot);
    // One card per slot, in order.
    void Initialize(const Cards& templates);
    void InitializeAndOpen(const std::vector<Cards>& templatesPerSlot);
    void InitializeAndOpen(const Cards& templates);
    // Applies every card of the slot to the run and closes. One opening (or
    // initialisation) is taken at most once, so a second call, such as a second
    // click on a closing list, applies nothing.
    void SelectIndex(int slot);
    // Showing pauses the run and hiding resumes it.
    void SetShowUI(bool show);

    // For each slot, the cards now under its root; none before the first initialisation.
    const std::optional<std::vector<Cards>>& InstanceObjects() const { return instanceObjects_; }

    void OnCreate() override;

    static void Reflect(engine::TypeBuilder<WorldModifierSelectionUI>& type);

private:
    void RaiseClicked(int slot);
    void ClearInstances();
    void AddCard(int slot, const UpgradeObject& cardTemplate);
    void CentreShownSlots(std::size_t shown);
    void RememberSlotPlaces();

    struct SlotPlace {
        engine::Ref<engine::UiRect> rect;
        engine::Vec2 offsetMin;
        engine::Vec2 offsetMax;
    };
    std::vector<SlotPlace> homes_;  // each slot's place in a full row, as the content sets it
    std::optional<std::vector<Cards>> instanceObjects_;
    bool taken_ = false;
};

}  // namespace game
