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
};

}  // namespace engine
