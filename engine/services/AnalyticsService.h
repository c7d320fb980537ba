#pragma once

#include "engine/core/Routine.h"

namespace engine {

// The start-up of the online services behind analytics. No back end is wired
// in, so initialisation completes at once; routines await it like a real one:
// `co_await analytics.UntilInitialized();`.
class AnalyticsService {
public:
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }
    WaitUntil UntilInitialized() const {
        return WaitUntil{[this] { return initialized_; }};
    }

private:
    bool initialized_ = false;
};

}  // namespace engine
