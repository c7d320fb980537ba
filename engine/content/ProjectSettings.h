#pragma once

#include "engine/math/Vec2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class CoreServices;

// Settings of the whole project, read from project.json in the content.
struct ProjectSettings {
    static constexpr int kLayerCount = 32;

    double fixedTimestep = 0.02;
    std::vector<std::string> layers{"Default"};                        // index = layer number
    std::vector<std::pair<std::string, std::string>> layerCollisions;  // pairs of layers whose colliders meet
    Vec2 referenceResolution{1080, 1920};
    std::string firstScene;
    std::uint64_t randomSeed = 0;

    std::optional<int> LayerIndex(std::string_view name) const;
    bool LayersCollide(int a, int b) const;
};

// The settings of the engine that runs `core`'s objects; defined by the composition root.
const ProjectSettings& ProjectSettingsOf(CoreServices& core);

}  // namespace engine
