/*
 * Turns the ship's entry into an area into a paused choice between two cards. The trigger disables
 * itself and starts a routine, which waits until no other choice is open, then pauses the run and
 * opens the list.
 */
#include "game/ui/AfterBossOptionTrigger.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/RandomPrefabGenerator.h"
#include "game/core/RunLookup.h"
#include "game/player/PlayerAirplane.h"
#include "game/ui/GameGui.h"
#include "game/ui/WorldModifierSelectionUI.h"
#include "game/upgrades/UpgradeObject.h"

namespace game::World {

void AfterBossOptionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!other.GetGameObject().GetComponent<PlayerAirplane>()) return;
    // Disabled at once, not when the offer is shown, so that the trigger fires once.
    if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
    GetEngine().Routines().Start(OfferWhenNoChoiceIsOpen(), this);
}

engine::Routine AfterBossOptionTrigger::OfferWhenNoChoiceIsOpen() {
    co_await UntilNoChoiceIsOpen();
    // Looked up after the wait, since the display may have changed in the meantime.
    const GameGui* gui = RunGui();
    if (!gui || !gui->afterBossOptionUI) co_return;
    // Pausing comes after the check for the list, so the run is not stopped when there is nothing
    // to open.
    SetRunPaused(true);
    engine::Ref<UpgradeObject> right;
    if (randomRightUpgradesContainer) {
        const auto drawn = randomRightUpgradesContainer->NextRandom(GetEngine().GetRandom(), nullptr);
        // An empty draw, like a missing generator, leaves the right card null, and the list opens
        // all the same.
        right = drawn ? drawn->GetComponent<UpgradeObject>() : nullptr;
    }
    gui->afterBossOptionUI->InitializeAndOpen(WorldModifierSelectionUI::Cards{fixedLeftUpgrade, right});
}

void AfterBossOptionTrigger::Reflect(engine::TypeBuilder<AfterBossOptionTrigger>& type) {
    type.Name("AfterBossOptionTrigger")
        .Base<engine::Behaviour>()
        .Field("randomRightUpgradesContainer", &AfterBossOptionTrigger::randomRightUpgradesContainer)
        .Field("fixedLeftUpgrade", &AfterBossOptionTrigger::fixedLeftUpgrade);
}

}  // namespace game::World
