#pragma once

namespace engine {

// How a shown advertisement ended: only Completed earns the reward.
enum class ShowCompletionState { Skipped, Completed, Unknown };

}  // namespace engine
