#pragma once

#include <cstdint>

namespace velmor::sandbox {

/// The sandbox's days, hours and seasons, in the time zone of the sample settings.
namespace Calendar {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int Day = 24 * Hour;
constexpr int Week = 7 * Day;
constexpr int Season = 5 * Hour;
constexpr int SeasonCount = 4;
constexpr int TimeZoneShift = 7 * Hour;

/// When the period that holds `now` ends.
constexpr int64_t EndOf(int period, int64_t now)
{
    return ((now + TimeZoneShift) / period + 1) * period - TimeZoneShift;
}

/// Saturday or Sunday where the server is.
constexpr bool IsWeekend(int64_t now)
{
    // The first day of Unix time was a Thursday.
    constexpr int Thursday = 4, Saturday = 6, Sunday = 0;
    const int64_t day = (now + TimeZoneShift) / Day;
    const int weekday = static_cast<int>((day + Thursday) % 7);
    return weekday == Saturday || weekday == Sunday;
}

constexpr int SeasonAt(int64_t now)
{
    return static_cast<int>((now + TimeZoneShift) / Season % SeasonCount) + 1;
}

} // namespace Calendar

} // namespace velmor::sandbox
