#pragma once

#include <string_view>

namespace engine {

// How a shown advertisement ended: only Completed earns the reward.
enum class ShowCompletionState { Skipped, Completed, Unknown };

std::string_view StateName(ShowCompletionState state);

}  // namespace engine
