/*
 * Converts between seconds since 1970 and calendar fields, and writes those fields out by a
 * pattern. All arithmetic goes through the seconds: adding days or seconds turns the fields into a
 * count, adds to it and splits the sum again, which also clamps it to the supported years.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace velmor {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t LastSecond = 253'402'300'799;

// The month has to be 1 to 12. A day past the month's end runs on into the next month: 31 April
// becomes 1 May.
chrono::sys_days DateOf(const DateTime& time)
{
    return chrono::year(time.Year) / time.Month / time.Day;
}

struct Placeholder {
    std::string_view Letters;
    int Value;
};

std::string Padded(int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    // The min keeps the unsigned subtraction from wrapping when there are more digits than the
    // width: 12 at width 1 stays "12", while 5 at width 2 becomes "05".
    return std::string(width - std::min(width, digits.size()), '0') + digits;
}

} // namespace

DateTime DateTime::FromSeconds(std::int64_t seconds)
{
    const chrono::sys_seconds moment{chrono::seconds(std::clamp(seconds, FirstSecond, LastSecond))};
    // Floor rounds towards the past, so the time of day is not negative even before 1970: -1 gives
    // 1969-12-31 and 23:59:59.
    const chrono::sys_days midnight = chrono::floor<chrono::days>(moment);
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(moment - midnight);
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count())};
}

bool DateTime::Holds(std::int64_t seconds)
{
    return seconds >= FirstSecond && seconds <= LastSecond;
}

std::int64_t DateTime::ToSeconds() const
{
    // The time fields are simply added, so hour 24 means midnight of the following day.
    const auto moment = DateOf(*this) + chrono::hours(Hour) + chrono::minutes(Minute) + chrono::seconds(Second);
    return moment.time_since_epoch().count();
}

DateTime DateTime::AddDays(int days) const
{
    // A day is always 86,400 seconds here, as no time zone is involved.
    return AddSeconds(chrono::seconds(chrono::days(days)).count());
}

int DateTime::DayOfWeek() const
{
    return static_cast<int>(chrono::weekday(DateOf(*this)).c_encoding());
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // The first match wins, so a longer placeholder has to stand before its own beginning, "MM"
    // before "M". The number of letters is also the minimum width: "d/M/yy" turns 9 March 2025
    // into "9/3/25". A lone "m" or "s" has no entry and is copied.
    const std::array<Placeholder, 10> placeholders{{{"yyyy", Year},
                                                    {"yy", Year % 100},
                                                    {"MM", Month},
                                                    {"M", Month},
                                                    {"dd", Day},
                                                    {"d", Day},
                                                    {"HH", Hour},
                                                    {"H", Hour},
                                                    {"mm", Minute},
                                                    {"ss", Second}}};
    std::string text;
    while (!pattern.empty()) {
        const auto match = std::ranges::find_if(
            placeholders, [pattern](const Placeholder& each) { return pattern.starts_with(each.Letters); });
        if (match == placeholders.end()) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += Padded(match->Value, match->Letters.size());
            pattern.remove_prefix(match->Letters.size());
        }
    }
    return text;
}

} // namespace velmor
