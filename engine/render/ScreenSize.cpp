/*
 * Checks a screen size before a component takes it, and logs an error through that component's
 * core when the size is refused.
 */
#include "engine/render/ScreenSize.h"

#include "engine/core/CoreServices.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

#include <sstream>

namespace engine {

bool AcceptScreenSize(const Component& receiver, std::string_view receiverKind, Vec2 pixels) {
    // Both sides must compare greater than zero, so a NaN side is refused just like 0 or -1.
    if (pixels.x > 0 && pixels.y > 0) return true;
    std::ostringstream message;
    message << receiverKind << " '" << receiver.GetGameObject().GetName() << "' refuses the screen size " << pixels
            << ": both sides must be positive.";
    receiver.GetCore().GetLog().Error(message.str());
    return false;
}

}  // namespace engine
