#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class Button;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class UpgradeObject;
class WorldModifierSelectionUI;

// The view of the enemy upgrades a world-choice trigger has drawn. The player
// strikes out what anti-matter allows, one each, and confirms; the rest is
// applied to the run. The run is paused while it is open (its scene object active).
class EnemyUpgradeViewPanel final : public engine::Behaviour {
public:
    // The controls of one slot.
    struct UIItemRefs {
        engine::Ref<engine::Button> removeButton;
        engine::Ref<engine::GameObject> crossOverlay;  // shown over a struck-out upgrade

        static void Reflect(engine::TypeBuilder<UIItemRefs>& type);
    };

    engine::Ref<WorldModifierSelectionUI> selectionUIRef;
    // At least as many as the most upgrades a trigger offers.
    std::vector<UIItemRefs> uiRefs;

    // Opens the view with every given upgrade set to be applied.
    void Show(const std::vector<engine::Ref<UpgradeObject>>& templates);
    // Applies what was not struck out and closes; only an open view applies, so
    // a second confirm applies nothing.
    void Apply();

    bool IsOpen() const;
    // The templates on offer, in slot order.
    const std::vector<engine::Ref<UpgradeObject>>& Upgrades() const { return upgrades_; }
    // Per offered upgrade: true while it is to be applied, false once struck out.
    const std::vector<bool>& UpgradeStatus() const { return upgradeStatus_; }

    void OnEnable() override;

    static void Reflect(engine::TypeBuilder<EnemyUpgradeViewPanel>& type);

private:
    // Strikes out one upgrade for one anti-matter; refused without the anti-matter,
    // for an upgrade already struck out and outside the offer.
    void RemoveClicked(int index);
    void RefreshUI();

    std::vector<engine::Ref<UpgradeObject>> upgrades_;
    std::vector<bool> upgradeStatus_;
    bool subscribed_ = false;
};

}  // namespace game
