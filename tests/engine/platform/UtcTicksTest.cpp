#include "engine/platform/UtcTicks.h"

#include <cstdint>
#include <ctime>

#include <gtest/gtest.h>

#include "engine/platform/FixedClock.h"
#include "engine/platform/SystemClock.h"

namespace engine {
namespace {

struct KnownMoment {
    const char* utc;
    std::int64_t unixSeconds;
    std::int64_t ticks;
    // Whole days since the start of year 1, which is day 0.
    std::int64_t dayNumber;
};

// Ticks and day numbers checked against an independent calendar implementation.
constexpr KnownMoment kKnownMoments[] = {
    {"1970-01-01 00:00:00", 0, 621355968000000000, 719162},
    {"2000-01-01 00:00:00", 946684800, 630822816000000000, 730119},
    {"2024-02-29 23:59:59", 1709251199, 638448479990000000, 738944},
    {"1969-12-31 23:59:59", -1, 621355967990000000, 719161},
};

TEST(UtcTicksTest, ConvertsKnownMoments) {
    for (const KnownMoment& moment : kKnownMoments) {
        // Adds the date text to failures inside the loop; the text itself is never parsed.
        SCOPED_TRACE(moment.utc);
        EXPECT_EQ(TicksFromUnixSeconds(moment.unixSeconds), moment.ticks);
        EXPECT_EQ(UnixSecondsFromTicks(moment.ticks), moment.unixSeconds);
        EXPECT_EQ(DayNumberFromTicks(moment.ticks), moment.dayNumber);
    }
}

TEST(UtcTicksTest, DayChangesExactlyAtMidnight) {
    const std::int64_t midnight = TicksFromUnixSeconds(946684800);
    // Midnight opening 2000 starts day 730119, so one tick earlier is still day 730118.
    EXPECT_EQ(DayNumberFromTicks(midnight - 1), DayNumberFromTicks(midnight) - 1);
    EXPECT_EQ(DayNumberFromTicks(midnight + kTicksPerDay - 1), DayNumberFromTicks(midnight));
    EXPECT_EQ(DayNumberFromTicks(0), 0);
}

TEST(UtcTicksTest, PartialSecondsRoundTowardThePast) {
    EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks + kTicksPerSecond - 1), 0);
    // Division that truncates toward zero would give 0 here; one tick before the epoch must belong
    // to second -1.
    EXPECT_EQ(UnixSecondsFromTicks(kUnixEpochTicks - 1), -1);
}

TEST(ClockTest, FixedClockShowsWhatItIsTold) {
    FixedClock clock(TicksFromUnixSeconds(0));
    clock.Advance(kTicksPerDay);
    // The epoch is day 719162, and advancing by one day gives 719163.
    EXPECT_EQ(DayNumberFromTicks(clock.UtcNowTicks()), 719163);
    clock.Set(42);
    EXPECT_EQ(clock.UtcNowTicks(), 42);
}

TEST(ClockTest, SystemClockAgreesWithTheCLibrary) {
    const std::int64_t before = std::time(nullptr);
    const std::int64_t now = UnixSecondsFromTicks(SystemClock().UtcNowTicks());
    const std::int64_t after = std::time(nullptr);
    // The C library's time() reads a coarse clock that may still show the last second
    // while the precise clock has passed into the next, so a second either way is agreement.
    EXPECT_GE(now, before - 1);
    EXPECT_LE(now, after + 1);
}

}  // namespace
}  // namespace engine
