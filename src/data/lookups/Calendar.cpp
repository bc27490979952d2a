/*
 * Converts Unix seconds to server days and back, and to game years. Only the day conversions apply
 * the time-zone shift.
 */
#include "data/lookups/Calendar.h"

#include "data/Locale.h"

namespace velmor::DataHelper {

int findServerDay(std::int64_t time)
{
    // With a shift of 25200, time 61200 gives 86400 / 86400 = day 1, and `secondsOfDay(1)` gives
    // 61200 back.
    return static_cast<int>((time + Locale::TimeZoneShiftSeconds()) / SecondsPerServerDay);
}

std::int64_t secondsOfDay(int day)
{
    return day * SecondsPerServerDay - Locale::TimeZoneShiftSeconds();
}

int findCurYear(std::int64_t curTime)
{
    return static_cast<int>(curTime / SecondsPerGameYear);
}

} // namespace velmor::DataHelper
