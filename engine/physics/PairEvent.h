#pragma once

#include <cstdint>

#include "engine/physics/ContactManifold.h"

namespace engine {

// Two proxies that began or ended touching, by id with a < b. The manifold is filled for a pair
// that began (its normal points from a to b) and empty for one that ended.
struct PairEvent {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    ContactManifold manifold;
    // Where a and b sit in the proxies of the step that saw them touch: this step's for a pair
    // that began, the previous step's for one that ended. Lets a caller that keeps its own
    // list beside the proxies reach them without looking the ids up.
    std::uint32_t indexA = 0;
    std::uint32_t indexB = 0;
};

}  // namespace engine
