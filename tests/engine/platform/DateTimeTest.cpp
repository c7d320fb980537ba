#include "engine/platform/DateTime.h"

#include "engine/platform/UtcTicks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace engine {
namespace {

struct FixedDate {
    const char* name;
    // Counted from the start of year 1, at ten million per second; the last number in a date is
    // the ticks within its second.
    std::int64_t ticks;
    DateTime date;
    // Starts at 1, so December 31 of a leap year is 366.
    int dayOfYear;
};

// GoogleTest finds this by argument lookup and prints the name on failure instead of the raw
// bytes.
void PrintTo(const FixedDate& date, std::ostream* out) { *out << date.name; }

class DateTimeTest : public ::testing::TestWithParam<FixedDate> {};

TEST_P(DateTimeTest, TicksAndTheCalendarDateConvertExactlyBothWays) {
    const FixedDate& fixed = GetParam();
    EXPECT_EQ(DateTime::FromTicks(fixed.ticks), fixed.date);
    EXPECT_EQ(fixed.date.Ticks(), fixed.ticks);
    EXPECT_EQ(fixed.date.DayOfYear(), fixed.dayOfYear);
}

// Every tick count of this century lies beyond 2^53, where a double no longer holds each
// integer: the last two show that single ticks survive.
INSTANTIATE_TEST_SUITE_P(
    FixedDates, DateTimeTest,
    ::testing::Values(FixedDate{"FirstMoment", 0, {1, 1, 1, 0, 0, 0, 0}, 1},
                      FixedDate{"UnixEpoch", kUnixEpochTicks, {1970, 1, 1, 0, 0, 0, 0}, 1},
                      FixedDate{"LastSecondOfFebruaryInACenturyWithoutLeapDay",
                                599317055990000000,
                                {1900, 2, 28, 23, 59, 59, 0},
                                59},
                      FixedDate{"MarchFirstOf1900", 599317056000000000, {1900, 3, 1, 0, 0, 0, 0}, 60},
                      FixedDate{"LeapDayOf2000", 630874244967890000, {2000, 2, 29, 12, 34, 56, 7890000}, 60},
                      FixedDate{"LastTickOf2024", 638712863999999999, {2024, 12, 31, 23, 59, 59, 9999999}, 366},
                      FixedDate{"FirstTickOf2025", 638712864000000000, {2025, 1, 1, 0, 0, 0, 0}, 1},
                      FixedDate{"OddTickBeyond2To53", 639336293291234567, {2026, 12, 23, 13, 28, 49, 1234567}, 357}),
    [](const ::testing::TestParamInfo<FixedDate>& info) { return std::string(info.param.name); });

// A damaged save or recording may hold any tick count; each still converts, to a date before
// any real day, without overflowing on the way.
TEST(DateTimeLimitsTest, EveryTickCountHasADateEvenBeforeTheFirstDay) {
    EXPECT_EQ(DateTime::FromTicks(-1), (DateTime{0, 12, 31, 23, 59, 59, kTicksPerSecond - 1}));
    const DateTime lowest = DateTime::FromTicks(std::numeric_limits<std::int64_t>::min());
    EXPECT_LT(lowest.year, 1);
    EXPECT_GE(lowest.hour, 0);
    EXPECT_LT(lowest.hour, 24);
    EXPECT_GE(lowest.subsecondTicks, 0);
    EXPECT_LT(lowest.subsecondTicks, kTicksPerSecond);
    EXPECT_GT(DateTime::FromTicks(std::numeric_limits<std::int64_t>::max()).year, 9999);
}

}  // namespace
}  // namespace engine
