#pragma once

#include <cstdint>

namespace engine {

// Wall-clock time for what depends on the calendar; simulation time never comes from here.
class Clock {
public:
    virtual ~Clock() = default;
    // Ticks as defined in UtcTicks.h.
    virtual std::int64_t UtcNowTicks() const = 0;
};

}  // namespace engine
