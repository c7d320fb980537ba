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
    // A shorter physics step costs more steps than a frame has time for; a longer one leaves
    // frames, or whole runs, without any step.
    static constexpr double kShortestFixedTimestep = 0.001;
    static constexpr double kLongestFixedTimestep = 0.25;
    static constexpr const char* kFixedTimestepExpected = "expected a number of seconds from 0.001 to 0.25";
    static constexpr bool IsSoundFixedTimestep(double seconds) {
        return seconds >= kShortestFixedTimestep && seconds <= kLongestFixedTimestep;
    }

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
