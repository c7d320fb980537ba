/*
 * Passes physics overlap events on to the LoadingTrigger of the object whose collider came in or
 * went out, keeping no state of its own and ignoring objects without that component.
 */
#include "game/core/LoadingArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/LoadingTrigger.h"

namespace game {

void LoadingArea::OnTriggerEnter(engine::Collider& other) {
    if (auto* trigger = other.GetGameObject().GetComponent<LoadingTrigger>()) trigger->EnterTrigger();
}

void LoadingArea::OnTriggerExit(engine::Collider& other) {
    if (auto* trigger = other.GetGameObject().GetComponent<LoadingTrigger>()) trigger->ExitTrigger();
}

void LoadingArea::Reflect(engine::TypeBuilder<LoadingArea>& type) {
    type.Name("LoadingArea").Base<engine::Behaviour>();
}

}  // namespace game
