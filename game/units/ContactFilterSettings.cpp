/*
 * Turns a filter written with layer names into the engine's bit-mask filter. Each name is looked
 * up in the project settings, and an unknown one costs only its own bit, so the remaining names
 * still count.
 */
#include "game/units/ContactFilterSettings.h"

#include "engine/content/ProjectSettings.h"
#include "engine/platform/Log.h"
#include "engine/reflect/TypeRegistry.h"

#include <fmt/format.h>

namespace game {

engine::ContactFilter ContactFilterSettings::Resolve(const engine::ProjectSettings& settings, engine::Log& log,
                                                     std::string_view owner) const {
    engine::ContactFilter filter;
    filter.useTriggers = useTriggers;
    if (layers.empty()) return filter;
    // Cleared because the loop only adds bits. If every listed name is unknown the mask stays 0,
    // unlike an empty list, which keeps the engine filter's default mask.
    filter.layerMask = 0;
    for (const std::string& name : layers) {
        const std::optional<int> index = settings.LayerIndex(name);
        if (!index) {
            log.Error(
                fmt::format("'{}': the contact filter names the unknown layer '{}'; it is left out.", owner, name));
            continue;
        }
        // Layers 3 and 5 give 8 | 32 = 40; a repeated name changes nothing.
        filter.layerMask |= std::uint32_t{1} << *index;
    }
    return filter;
}

void ContactFilterSettings::Reflect(engine::TypeBuilder<ContactFilterSettings>& type) {
    type.Name("ContactFilterSettings")
        .Field("layers", &ContactFilterSettings::layers)
        .Field("useTriggers", &ContactFilterSettings::useTriggers);
}

}  // namespace game
