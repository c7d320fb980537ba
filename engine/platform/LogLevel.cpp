/*
 * Maps a level to its word; a number outside the enumeration matches no case and ends at
 * "unknown".
 */
#include "engine/platform/LogLevel.h"

namespace engine {

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "unknown";
}

}  // namespace engine
