/*
 * Holds one tick count that stays put until Set replaces it or Advance adds to it; a negative step
 * moves it back.
 */
#include "engine/platform/FixedClock.h"

namespace engine {

FixedClock::FixedClock(std::int64_t ticks) : ticks_(ticks) {}

std::int64_t FixedClock::UtcNowTicks() const { return ticks_; }

void FixedClock::Set(std::int64_t ticks) { ticks_ = ticks; }

void FixedClock::Advance(std::int64_t ticks) { ticks_ += ticks; }

}  // namespace engine
