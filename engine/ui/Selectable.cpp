/*
 * Registers the interactable flag and the disabled tint by name, on top of what Behaviour
 * registers.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Selectable::Reflect(TypeBuilder<Selectable>& type) {
    type.Name("Selectable")
        .Base<Behaviour>()
        .Field("interactable", &Selectable::interactable_)
        .Field("disabledTint", &Selectable::disabledTint_);
}

}  // namespace engine
