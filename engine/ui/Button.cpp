/*
 * Raises onClick for accepted clicks only; content calling the "Click" operation passes the same
 * check as a pointer.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeRegistry.h"

namespace engine {

void Button::Click() {
    if (AcceptsPointer()) onClick.Raise();
}

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Name("Button").Base<Selectable>().Field("onClick", &Button::onClick).Operation("Click", &Button::Click);
}

}  // namespace engine
