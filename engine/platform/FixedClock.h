#pragma once

#include "engine/platform/Clock.h"

namespace engine {

// A clock that shows what it is told, so tests can cross midnight or go back in time.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t ticks);

    std::int64_t UtcNowTicks() const override;
    void Set(std::int64_t ticks);
    void Advance(std::int64_t ticks);

private:
    std::int64_t ticks_;
};

}  // namespace engine
