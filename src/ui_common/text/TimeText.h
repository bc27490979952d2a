#pragma once

#include "engine/core/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velmor::UIHelper {

/// What a clock in the server's time zone shows at that server time.
DateTime LocalTime(std::int64_t time);
/// Null for a time whose date the calendar cannot show, rather than a year held at its end.
std::optional<DateTime> LocalTimeInCalendar(std::int64_t time);
/// What the device's own clock shows at that server time: some event windows date their events so.
DateTime DeviceTime(std::int64_t time);

/// 25:01:01. The hours do not wrap.
std::string RunningTimer(std::int64_t seconds);
/// Purple once the player may finish it for free.
std::string RunningTimerSkip(std::int64_t seconds);
/// Whole days from 49 hours on.
std::string RunningTimer2(std::int64_t seconds);
/// 59:59 below an hour.
std::string RunningTimer3(std::int64_t seconds);
/// Days, rounded up, from 25 hours on.
std::string RunningTimer4(std::int64_t seconds);
/// Days and the rest as a clock, from one day on.
std::string RunningTimer5(std::int64_t seconds);

/// From here on a countdown no longer fits a timer's box as a clock, and reads in days instead. No sound server
/// sets a wait this long.
inline constexpr std::int64_t LongestClockSeconds = 100 * 3600;
/// 999 days: the most a timer's box shows in days.
inline constexpr std::int64_t LongestDaysSeconds = 999 * 24 * 3600;

/// A countdown that the server may set to any length, held at the longest its box shows whole: 99:59:59 where only
/// a clock fits, 999 days where days do.
constexpr std::int64_t HeldForClock(std::int64_t seconds)
{
    return seconds < LongestClockSeconds ? seconds : LongestClockSeconds - 1;
}
constexpr std::int64_t HeldForDays(std::int64_t seconds)
{
    return seconds < LongestDaysSeconds ? seconds : LongestDaysSeconds;
}

/// A countdown that the server may set to any length: a clock, and days from `LongestClockSeconds` on.
std::string CountdownText(std::int64_t seconds);

/// A coarse age: 59s, 5m, 3h, 2d, 1w, 2M.
std::string OfflineTime(std::int64_t seconds);

} // namespace velmor::UIHelper
