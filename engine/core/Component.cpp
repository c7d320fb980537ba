#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

CoreServices& Component::GetCore() const { return gameObject_->GetCore(); }

bool Component::IsActiveAndEnabled() const { return enabledState_; }

}  // namespace engine
