/*
 * Runs the held callbacks in posting order from a detached list, so a callback may Post without
 * disturbing the loop.
 */
#include "engine/services/PendingCallbacks.h"

#include <utility>

namespace engine {

void PendingCallbacks::RunAll() {
    const auto due = std::exchange(pending_, {});
    for (const auto& callback : due) callback();
}

}  // namespace engine
