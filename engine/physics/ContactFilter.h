#pragma once

#include <cstdint>

namespace engine {

class Collider;

// Which colliders a query may report.
struct ContactFilter {
    std::uint32_t layerMask = ~std::uint32_t{0};
    bool useTriggers = true;

    // Besides the layer, which the search itself sorts by: whether a collider that
    // touches the query is reported now.
    bool Admits(const Collider& collider) const;
};

}  // namespace engine
