#pragma once

#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The lower-case word written in front of a log line: "info", "warning", "error".
std::string_view LogLevelName(LogLevel level);

}  // namespace engine
