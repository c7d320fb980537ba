/*
 * Works out the colour a graphic is drawn in and registers its authored fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Selectable.h"

namespace engine {

Color Graphic::DrawColor() const {
    const Selectable* selectable = GetComponent<Selectable>();
    // The tint multiplies the stored colour without changing it, so the original returns once the
    // selectable is interactable again.
    return selectable && !selectable->IsInteractable() ? color_ * selectable->DisabledTint() : color_;
}

void Graphic::Reflect(TypeBuilder<Graphic>& type) {
    type.Name("Graphic")
        .Base<Behaviour>()
        .Field("color", &Graphic::color_)
        .Field("pointerTarget", &Graphic::pointerTarget_);
}

}  // namespace engine
