#include "engine/core/Behaviour.h"

#include "engine/core/CoreServices.h"
#include "engine/core/Lifecycle.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!GetGameObject().IsPrototype()) GetCore().GetLifecycle().EnabledChanged(*this);
}

// Every writer of `enabled` (code, event lists, script graphs) reaches SetEnabled, so the
// enable and disable steps always follow the switch.
void Behaviour::Reflect(TypeBuilder<Behaviour>& type) {
    type.Name("Behaviour")
        .Field("enabled", &Behaviour::enabled_, &Behaviour::SetEnabled)
        .Operation("SetEnabled", &Behaviour::SetEnabled);
}

}  // namespace engine
