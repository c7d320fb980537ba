/*
 * Checks how Log hands messages to its sinks and how LogCapture stands in for them during a test.
 * A capture takes over on construction and gives the earlier sinks back on destruction, so
 * captures nest by scope. A new Log already has a sink that writes to standard error.
 */
#include "engine/platform/Log.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/LogCapture.h"

namespace engine {
namespace {

using Line = std::pair<LogLevel, std::string>;

TEST(LogTest, CaptureRecordsLevelsAndMessagesInOrder) {
    Log log;
    // Declared after the log, so it is destroyed first and can still restore the sinks.
    const LogCapture capture(log);
    log.Info("loaded 3 scenes");
    log.Warning("texture missing");
    log.Error("scene 'boss' has no root");

    EXPECT_EQ(capture.Lines(), (std::vector<Line>{{LogLevel::Info, "loaded 3 scenes"},
                                                  {LogLevel::Warning, "texture missing"},
                                                  {LogLevel::Error, "scene 'boss' has no root"}}));
    EXPECT_EQ(capture.Messages(),
              (std::vector<std::string>{"loaded 3 scenes", "texture missing", "scene 'boss' has no root"}));
    EXPECT_TRUE(capture.Contains("scene 'boss' has no root"));
    // Matches part of a message: this word occurs inside "texture missing".
    EXPECT_TRUE(capture.Contains("missing"));
    EXPECT_FALSE(capture.Contains("absent"));
}

TEST(LogTest, CaptureHidesEarlierSinksAndRestoresThem) {
    Log log;
    // Drops the default sink, leaving the one added below as the only one to restore.
    log.ClearSinks();
    std::vector<std::string> seen;
    log.AddSink([&seen](LogLevel, std::string_view message) { seen.emplace_back(message); });

    {
        const LogCapture outer(log);
        {
            const LogCapture inner(log);
            log.Info("inner");
            EXPECT_EQ(inner.Messages(), std::vector<std::string>{"inner"});
        }
        // The inner capture has ended, so this line reaches the outer one, while the original sink
        // still sees nothing.
        log.Info("outer");
        EXPECT_EQ(outer.Messages(), std::vector<std::string>{"outer"});
    }
    log.Info("after");

    EXPECT_EQ(seen, std::vector<std::string>{"after"});
}

TEST(LogTest, RemovedSinkNoLongerReceives) {
    Log log;
    log.ClearSinks();
    int first = 0;
    int second = 0;
    const int firstId = log.AddSink([&first](LogLevel, std::string_view) { ++first; });
    log.AddSink([&second](LogLevel, std::string_view) { ++second; });

    log.Info("both");
    // Removal goes by the id from AddSink; the other sink stays and ends with two calls against
    // one.
    log.RemoveSink(firstId);
    log.Info("second only");

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(LogTest, NewLogWritesLevelTaggedLinesToStandardError) {
    Log log;
    ::testing::internal::CaptureStderr();
    log.Warning("low on memory");
    log.Error("cannot open save");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[warning] low on memory\n[error] cannot open save\n");
}

}  // namespace
}  // namespace engine
