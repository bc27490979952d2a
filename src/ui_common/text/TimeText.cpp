/*
 * Turns second counts from the server into shifted dates and into clock, day and age texts. The
 * timer functions share `RunningTimer` for their clock form and differ in the length at which they
 * leave it for a text in days. All divisions drop the remainder unless a function rounds up
 * itself.
 */
#include "ui_common/text/TimeText.h"

#include "base/Numbers.h"
#include "data/Locale.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/device/Device.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor::UIHelper {
namespace {

constexpr int Minute = 60;
constexpr int Hour = 60 * Minute;
constexpr int HoursPerDay = 24;
constexpr int Day = HoursPerDay * Hour;

} // namespace

DateTime LocalTime(std::int64_t time)
{
    return DateTime::FromSeconds(SaturatingAdd<std::int64_t>(time, Locale::TimeZoneShiftSeconds()));
}

std::optional<DateTime> LocalTimeInCalendar(std::int64_t time)
{
    // `LocalTime` saturates a sum that overflows, while here an overflow gives null, as does a sum
    // that `DateTime` cannot hold.
    std::int64_t local = 0;
    if (__builtin_add_overflow(time, Locale::TimeZoneShiftSeconds(), &local) || !DateTime::Holds(local))
        return std::nullopt;
    return DateTime::FromSeconds(local);
}

DateTime DeviceTime(std::int64_t time)
{
    return Services::Current().Device().LocalTime(time);
}

std::string RunningTimer(std::int64_t seconds)
{
    return Format("{0}:{1:00}:{2:00}", seconds / Hour, seconds % Hour / Minute, seconds % Minute);
}

std::string CountdownText(std::int64_t seconds)
{
    // The switch to days comes at 100 hours, well past the 49 hours of `RunningTimer2`, so that
    // call never falls back to a clock: 360000 seconds give 4 days.
    return seconds < LongestClockSeconds ? RunningTimer(seconds) : RunningTimer2(HeldForDays(seconds));
}

std::string RunningTimerSkip(std::int64_t seconds)
{
    // `FreeSkipDuration` is multiplied from minutes to seconds. The comparison is strict, so a
    // wait of exactly that length is not coloured yet.
    const bool isFree = seconds < PlayerSession::Current().Client().GameModel().FreeSkipDuration() * Minute;
    return isFree ? Colored(RunningTimer(seconds), TextColor::FreeSkip) : RunningTimer(seconds);
}

std::string RunningTimer2(std::int64_t seconds)
{
    // 176399 seconds still read 48:59:59; one more gives 2 days.
    return seconds < 2 * Day + Hour ? RunningTimer(seconds) : TextData::getClientText(Text::DaysLeft, seconds / Day);
}

std::string RunningTimer3(std::int64_t seconds)
{
    return seconds < Hour ? Format("{0:00}:{1:00}", seconds / Minute, seconds % Minute) : RunningTimer(seconds);
}

std::string RunningTimer4(std::int64_t seconds)
{
    if (seconds < Day + Hour)
        return RunningTimer(seconds);
    // Started hours are dropped before the days are rounded up: 25 hours give (25 + 23) / 24 = 2,
    // and 48:59:59 counts as 48 hours and also gives 2.
    return TextData::getClientText(Text::DaysLeftRoundedUp, (seconds / Hour + HoursPerDay - 1) / HoursPerDay);
}

std::string RunningTimer5(std::int64_t seconds)
{
    if (seconds < Day)
        return RunningTimer(seconds);
    return TextData::getClientText(Text::DaysAndClock, seconds / Day, RunningTimer(seconds % Day));
}

std::string OfflineTime(std::int64_t seconds)
{
    struct Unit {
        int usedFrom;
        int length;
        const char* format;
    };
    // Longest unit first, since the first match wins. Where `usedFrom` exceeds `length`, the
    // smaller unit runs on a little: 7 days read 7d and 8 days 1w, 30 days read 4w and 31 days 1M.
    constexpr Unit Units[] = {{31 * Day, 30 * Day, "{0}M"},
                              {8 * Day, 7 * Day, "{0}w"},
                              {Day + Hour, Day, "{0}d"},
                              {Hour, Hour, "{0}h"},
                              {Minute, Minute, "{0}m"}};
    for (const Unit& unit : Units)
        if (seconds >= unit.usedFrom)
            return Format(unit.format, seconds / unit.length);
    return Format("{0}s", seconds);
}

} // namespace velmor::UIHelper
