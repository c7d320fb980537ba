#include "game/ui/ShipSelectUI.h"

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/app/GameInstance.h"

namespace game {

void ShipSelectUI::OnStart() {
    ShowChosenShip();
    ShowLock();
    const engine::Ref<ShipSelectUI> self(this);
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        engine::Toggle* toggle = toggles[i].Get();
        if (!toggle) continue;
        toggle->onValueChanged.Subscribe([self, i](bool isOn) {
            if (self) self->OnToggleChanged(i, isOn);
        });
    }
}

// Coming back from a run, the menu shows the ship that the next run will use,
// whatever the scene switched on; nothing listens yet, so no rule runs.
void ShipSelectUI::ShowChosenShip() const {
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    if (!gameInstance) return;
    const auto chosen = static_cast<std::size_t>(gameInstance->ShipIndexToUse());
    if (chosen < toggles.size() && toggles[chosen]) toggles[chosen]->SetIsOn(true);
}

void ShipSelectUI::ShowLock() const {
    if (lockedLook) lockedLook->SetActive(!HasWonARun());
}

void ShipSelectUI::OnToggleChanged(std::size_t index, bool isOn) {
    if (!isOn) return;
    if (index == kLockedShipIndex && !HasWonARun()) {
        // Switching the first ship on selects it through its own toggle's rule.
        if (!toggles.empty() && toggles[0]) toggles[0]->SetIsOn(true);
        if (unlockShipHint) unlockShipHint->SetActive(true);
        return;
    }
    if (GameInstance* gameInstance = GameInstance::Instance(GetEngine())) {
        gameInstance->SetShipIndexToUse(static_cast<int>(index));
    }
}

bool ShipSelectUI::HasWonARun() const {
    GameInstance* gameInstance = GameInstance::Instance(GetEngine());
    return gameInstance && gameInstance->PlayerRecord().finishedCount > 0;
}

void ShipSelectUI::Reflect(engine::TypeBuilder<ShipSelectUI>& type) {
    type.Name("ShipSelectUI")
        .Base<engine::Behaviour>()
        .Field("toggles", &ShipSelectUI::toggles)
        .Field("unlockShipHint", &ShipSelectUI::unlockShipHint)
        .Field("lockedLook", &ShipSelectUI::lockedLook);
}

}  // namespace game
