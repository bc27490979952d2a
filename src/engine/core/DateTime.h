#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

/// A reading of a calendar and a wall clock. It carries no time zone.
struct DateTime {
    int Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    /// 1970-01-01 00:00:00 plus that many seconds, held within the years 1 to 9999.
    static DateTime FromSeconds(std::int64_t seconds);
    /// Whether that many seconds after 1970 fall within the years 1 to 9999.
    static bool Holds(std::int64_t seconds);
    std::int64_t ToSeconds() const;

    DateTime AddSeconds(std::int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }
    DateTime AddDays(int days) const;
    /// The same day at another time.
    DateTime At(int hour, int minute = 0) const { return {Year, Month, Day, hour, minute, 0}; }
    /// Sunday 0 to Saturday 6.
    int DayOfWeek() const;

    /// Replaces yyyy, yy, MM, M, dd, d, HH, H, mm and ss; everything else stands as it is.
    std::string ToString(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

} // namespace velmor
