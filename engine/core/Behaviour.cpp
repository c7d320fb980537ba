#include "engine/core/Behaviour.h"

#include "engine/Engine.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!GetGameObject().IsPrototype()) GetEngine().GetLifecycle().EnabledChanged(*this);
}

void Behaviour::Reflect(TypeBuilder<Behaviour>& type) { type.Name("Behaviour").Field("enabled", &Behaviour::enabled_); }

}  // namespace engine
