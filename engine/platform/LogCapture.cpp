/*
 * Swaps a log's sinks for one that records each message, and puts the old list back on
 * destruction.
 */
#include "engine/platform/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture(Log& log) : log_(log), savedSinks_(std::exchange(log.sinks_, {})) {
    // The sink holds `this`, so the capture must stay where it was built.
    log_.AddSink([this](LogLevel level, std::string_view message) { lines_.emplace_back(level, message); });
}

// Replaces the whole list, so a sink added during the capture goes away with it.
LogCapture::~LogCapture() { log_.sinks_ = std::move(savedSinks_); }

const std::vector<std::pair<LogLevel, std::string>>& LogCapture::Lines() const { return lines_; }

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> messages;
    messages.reserve(lines_.size());
    for (const auto& line : lines_) messages.push_back(line.second);
    return messages;
}

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [text](const auto& line) { return line.second.find(text) != std::string::npos; });
}

}  // namespace engine
