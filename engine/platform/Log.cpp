/*
 * Passes each message to the registered sinks in the order they were added. Info, Warning and
 * Error all go through Write, and the constructor registers the stderr writer as the first sink.
 */
#include "engine/platform/Log.h"

#include <cstdio>

#include <fmt/core.h>

namespace engine {

namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    fmt::print(stderr, "[{}] {}\n", LogLevelName(level), message);
}

}  // namespace

Log::Log() { AddSink(WriteToStandardError); }

// Ids count up from 1 and are not reused, so the id of a removed sink cannot remove a later one.
int Log::AddSink(Sink sink) {
    const int id = nextId_++;
    sinks_.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const Entry& entry) { return entry.id == id; });
}

void Log::ClearSinks() { sinks_.clear(); }

void Log::Write(LogLevel level, std::string_view message) {
    for (const Entry& entry : sinks_) entry.sink(level, message);
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

}  // namespace engine
