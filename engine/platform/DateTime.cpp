/*
 * Converts tick counts to calendar dates and back by way of the number of days since 0001-01-01.
 * FromTicks lets std::chrono's calendar turn that number into year, month and day, and splits the
 * ticks left over into the time of day. Ticks and DayOfYear go the other way, both through
 * CalendarDate.
 */
#include "engine/platform/DateTime.h"

#include "engine/platform/UtcTicks.h"

#include <chrono>

namespace engine {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int64_t kTicksPerMinute = kTicksPerSecond * 60;
constexpr std::int64_t kTicksPerHour = kTicksPerMinute * 60;

sys_days FirstDay() { return sys_days(std::chrono::year(1) / std::chrono::January / 1); }

year_month_day CalendarDate(const DateTime& moment) {
    return year_month_day(std::chrono::year(moment.year), std::chrono::month(static_cast<unsigned>(moment.month)),
                          std::chrono::day(static_cast<unsigned>(moment.day)));
}

}  // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    const std::int64_t dayNumber = DayNumberFromTicks(ticks);
    // 64 bits of ticks reach about 29,000 years either side of year 1, which std::chrono::year can
    // hold.
    const year_month_day date(FirstDay() + days(dayNumber));
    // The remainder itself, not ticks less the day's start, which overflows near the lowest tick.
    std::int64_t rest = ticks % kTicksPerDay;
    // Matches the rounding down of DayNumberFromTicks: tick -1 has day number -1 and becomes the
    // last tick of 31 December of year 0.
    if (rest < 0) rest += kTicksPerDay;
    DateTime moment;
    moment.year = static_cast<int>(date.year());
    moment.month = static_cast<int>(static_cast<unsigned>(date.month()));
    moment.day = static_cast<int>(static_cast<unsigned>(date.day()));
    moment.hour = static_cast<int>(rest / kTicksPerHour);
    rest %= kTicksPerHour;
    moment.minute = static_cast<int>(rest / kTicksPerMinute);
    rest %= kTicksPerMinute;
    moment.second = static_cast<int>(rest / kTicksPerSecond);
    moment.subsecondTicks = rest % kTicksPerSecond;
    return moment;
}

std::int64_t DateTime::Ticks() const {
    // A day past the month's end runs on into the next month: 31 April counts as 1 May.
    const std::int64_t dayNumber = (sys_days(CalendarDate(*this)) - FirstDay()).count();
    return dayNumber * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute + second * kTicksPerSecond +
           subsecondTicks;
}

int DateTime::DayOfYear() const {
    const sys_days firstOfYear(std::chrono::year(year) / std::chrono::January / 1);
    // 1 March is 60 days after 1 January in 2024, which gives 61, and 60 in 2023.
    return static_cast<int>((sys_days(CalendarDate(*this)) - firstOfYear).count()) + 1;
}

}  // namespace engine
