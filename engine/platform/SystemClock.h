/*
 * Gives the machine's current UTC time in ticks, holding no state.
 */
#pragma once

#include "engine/platform/Clock.h"

namespace engine {

class SystemClock final : public Clock {
public:
    std::int64_t UtcNowTicks() const override;
};

}  // namespace engine
