/*
 * Gives each completion state its name; a value outside the enumerators reads "Unknown", the same
 * as the Unknown state.
 */
#include "engine/services/ShowCompletionState.h"

namespace engine {

std::string_view StateName(ShowCompletionState state) {
    switch (state) {
        case ShowCompletionState::Skipped:
            return "Skipped";
        case ShowCompletionState::Completed:
            return "Completed";
        case ShowCompletionState::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

}  // namespace engine
