#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {

// While alive, the log writes only into this capture; its earlier sinks come back when the
// capture ends. Captures nest: the inner one is restored to the outer one.
class LogCapture {
public:
    explicit LogCapture(Log& log);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<LogLevel, std::string>>& Lines() const;
    std::vector<std::string> Messages() const;
    // True when some recorded message contains the text (an exact message contains itself).
    bool Contains(std::string_view text) const;

private:
    Log& log_;
    std::vector<Log::Entry> savedSinks_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
};

}  // namespace engine
