#pragma once

#include <cstdint>

namespace engine {

// Which colliders a query may report.
struct ContactFilter {
    std::uint32_t layerMask = ~std::uint32_t{0};
    bool useTriggers = true;
};

}  // namespace engine
