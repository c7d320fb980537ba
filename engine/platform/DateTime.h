#pragma once

#include <cstdint>

namespace engine {

// A moment as a calendar date and time of day, on the proleptic Gregorian calendar and
// without a time zone, converted exactly to and from ticks (see UtcTicks.h). Years run
// from 1; ticks before 0001-01-01, as a damaged file may hold, still convert (to year 0
// and earlier), so that every tick count has a date that no real day shares.
struct DateTime {
    int year = 1;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::int64_t subsecondTicks = 0;  // 0..kTicksPerSecond - 1

    static DateTime FromTicks(std::int64_t ticks);
    std::int64_t Ticks() const;
    // 1 for 1 January, up to 366 on the last day of a leap year.
    int DayOfYear() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace engine
