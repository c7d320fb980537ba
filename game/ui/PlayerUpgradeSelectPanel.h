#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class PlayerStats;
class UpgradeObject;
class WorldModifierBase;
class WorldModifierSelectionUI;

// The panel on which a gained level is spent: three drawn player upgrades, a
// reroll whose price in anti-matter doubles within one opening, and the choice of
// no upgrade for a fixed experience grant. The run is paused while it is open
// (its scene object active).
class PlayerUpgradeSelectPanel final : public engine::Behaviour {
public:
    engine::Ref<engine::Text> reRollButtonCost;
    engine::Ref<engine::Button> reRollButtonRef;
    // The card list; the one on the panel's own object when not set.
    engine::Ref<WorldModifierSelectionUI> selectionUIRef;
    // Applied instead of a card by NoUpgrade.
    std::shared_ptr<WorldModifierBase> addExpModifier;

    // Opens the panel with a fresh offer at a reroll price of 1. An open panel
    // keeps its offer and price: opening it again must not be a free reroll.
    void OpenAndInit();
    // A new offer of three for the current price, which then doubles. Refused
    // when the balance does not cover the price.
    void ReRoll();
    // Closes without resolving the pending level, granting the experience modifier.
    void NoUpgrade();

    bool IsOpen() const;
    // The templates on offer, in slot order.
    const std::vector<engine::Ref<UpgradeObject>>& Upgrades() const { return upgrades_; }
    int CurrentReRollCost() const { return currentReRollCost_; }

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<PlayerUpgradeSelectPanel>& type);

private:
    WorldModifierSelectionUI* CardList();
    void UpgradeIndexClicked(int index);
    void RefreshReRolButton();
    void DrawOffer();

    std::vector<engine::Ref<UpgradeObject>> upgrades_;
    int currentReRollCost_ = 1;
    bool subscribed_ = false;
};

}  // namespace game
