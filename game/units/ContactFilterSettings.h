#pragma once

#include "engine/physics/ContactFilter.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Log;
struct ProjectSettings;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A contact filter as templates write it: layers by name, resolved against the
// project's layers once the owner is created.
//   "filter": {"layers": ["Enemy"], "useTriggers": false}
// No layers means every layer.
struct ContactFilterSettings {
    std::vector<std::string> layers;
    bool useTriggers = true;

    // An unknown layer name is reported, naming the owner's object, and left out of the mask.
    engine::ContactFilter Resolve(const engine::ProjectSettings& settings, engine::Log& log,
                                  std::string_view owner) const;

    static void Reflect(engine::TypeBuilder<ContactFilterSettings>& type);
};

}  // namespace game
