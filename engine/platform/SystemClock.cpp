#include "engine/platform/SystemClock.h"

#include <chrono>
#include <ratio>

#include "engine/platform/UtcTicks.h"

namespace engine {

std::int64_t SystemClock::UtcNowTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    // Since C++20 the system clock's epoch is the Unix epoch.
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    return kUnixEpochTicks + std::chrono::floor<Ticks>(sinceUnixEpoch).count();
}

}  // namespace engine
