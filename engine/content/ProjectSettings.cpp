/*
 * Answers layer questions from the two lists in the settings. A layer's number is its position in
 * the list, while collisions are stored as pairs of names, so numbers are turned into names before
 * comparing.
 */
#include "engine/content/ProjectSettings.h"

#include <algorithm>

namespace engine {

std::optional<int> ProjectSettings::LayerIndex(std::string_view name) const {
    const auto found = std::find(layers.begin(), layers.end(), name);
    if (found == layers.end()) return std::nullopt;
    return static_cast<int>(found - layers.begin());
}

bool ProjectSettings::LayersCollide(int a, int b) const {
    const auto name = [&](int index) -> std::string_view {
        // The range check keeps a number outside the list from reading past the vector.
        return index >= 0 && index < static_cast<int>(layers.size()) ? std::string_view(layers[index])
                                                                     : std::string_view();
    };
    const std::string_view first = name(a);
    const std::string_view second = name(b);
    // Pairs have no direction: ("Ball", "Wall") answers for both orders. A layer meets itself only
    // if a pair names it twice.
    return std::any_of(layerCollisions.begin(), layerCollisions.end(), [&](const auto& pair) {
        return (pair.first == first && pair.second == second) || (pair.first == second && pair.second == first);
    });
}

}  // namespace engine
