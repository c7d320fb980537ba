/*
 * Turns an enter or exit report into two ordered steps, first the virtual hook of the derived
 * class and then the event list. Nothing here remembers an earlier entry, so a repeated call
 * repeats both steps.
 */
#include "game/core/LoadingTrigger.h"

#include "engine/reflect/TypeRegistry.h"

namespace game {

void LoadingTrigger::EnterTrigger() {
    OnEnteredTrigger();
    entered.Raise();
}

void LoadingTrigger::ExitTrigger() {
    OnExitedTrigger();
    exited.Raise();
}

void LoadingTrigger::Reflect(engine::TypeBuilder<LoadingTrigger>& type) {
    type.Name("LoadingTrigger")
        .Base<engine::Behaviour>()
        .Field("entered", &LoadingTrigger::entered)
        .Field("exited", &LoadingTrigger::exited)
        .Field("gizmosColor", &LoadingTrigger::gizmosColor)
        .Operation("EnterTrigger", &LoadingTrigger::EnterTrigger)
        .Operation("ExitTrigger", &LoadingTrigger::ExitTrigger);
}

}  // namespace game
