#pragma once

#include <cstdint>

// Times are counted in ticks of 100 ns since 0001-01-01 00:00:00 UTC (proleptic Gregorian),
// the unit the save data stores. Conversions round toward the past, so a moment before an
// epoch still belongs to the second or day in which it falls.
namespace engine {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
inline constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 60 * 60 * 24;
inline constexpr std::int64_t kUnixEpochTicks = 621355968000000000;  // 1970-01-01 00:00:00 UTC

namespace detail {
constexpr std::int64_t FloorDivide(std::int64_t value, std::int64_t positiveDivisor) {
    const std::int64_t quotient = value / positiveDivisor;
    return (value % positiveDivisor < 0) ? quotient - 1 : quotient;
}
}  // namespace detail

constexpr std::int64_t TicksFromUnixSeconds(std::int64_t unixSeconds) {
    return kUnixEpochTicks + unixSeconds * kTicksPerSecond;
}

constexpr std::int64_t UnixSecondsFromTicks(std::int64_t ticks) {
    return detail::FloorDivide(ticks - kUnixEpochTicks, kTicksPerSecond);
}

// Whole UTC days since 0001-01-01; two moments share a calendar day when these are equal.
constexpr std::int64_t DayNumberFromTicks(std::int64_t ticks) { return detail::FloorDivide(ticks, kTicksPerDay); }

}  // namespace engine
