/*
 * Reaches core services and engine through the owning object, so gameObject_ must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

CoreServices& Component::GetCore() const { return gameObject_->GetCore(); }

Engine& Component::GetEngine() const { return gameObject_->GetEngine(); }

bool Component::IsActiveAndEnabled() const { return enabledState_; }

// Also true when only the owning object is being destroyed.
bool Component::IsBeingDestroyed() const { return destroyRequested_ || gameObject_->IsBeingDestroyed(); }

}  // namespace engine
