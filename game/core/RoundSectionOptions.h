#pragma once

#include "engine/core/Ref.h"

#include <vector>

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

class Section;

// The normal section templates that may be placed up to and including a round.
struct RoundSectionOptions {
    int maxRoundNumber = 0;
    std::vector<engine::Ref<Section>> sectionPrefabs;  // must not be empty

    static void Reflect(engine::TypeBuilder<RoundSectionOptions>& type);
};

}  // namespace game
