#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/LogLevel.h"

namespace engine {

// Each engine instance owns its log, so two instances (or two tests) never share output.
// A new log writes "[level] message" lines to stderr; front ends and tools add or replace sinks.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view message)>;

    Log();

    int AddSink(Sink sink);
    void RemoveSink(int id);
    void ClearSinks();

    void Write(LogLevel level, std::string_view message);
    void Info(std::string_view message);
    void Warning(std::string_view message);
    void Error(std::string_view message);

private:
    friend class LogCapture;

    struct Entry {
        int id;
        Sink sink;
    };

    std::vector<Entry> sinks_;
    int nextId_ = 1;
};

}  // namespace engine
