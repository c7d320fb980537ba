#pragma once

#include "engine/core/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    // Raised by every click the button accepts: the calls set in content, then the listeners.
    EventList onClick;

    // What a pointer click does: raises onClick unless the button is not interactable,
    // inactive or disabled.
    void Click();
    void OnPointerClick() override { Click(); }

    static void Reflect(TypeBuilder<Button>& type);
};

}  // namespace engine
