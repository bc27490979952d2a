/*
 * Derives server time from the device's clocks and the values taken at `Reset`, which must run
 * first. `ServerNow` and `ServerNow2` subtract a fixed difference from the device's UTC time. The
 * time of day instead starts from the server's wall clock at login and advances with `RealTime`.
 */
#include "state/models/ServerClock.h"

#include "base/Numbers.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"

namespace velmor {

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int Sunday = 0, Saturday = 6;

} // namespace

void ServerClock::Reset(int64_t serverTime, int timeZoneShiftSeconds)
{
    timeZoneShift = timeZoneShiftSeconds;
    realTimeAtLogin = device.RealTime();
    // If the device reads 1000 and the server 970, the difference is 30; at device time 1010
    // `ServerNow` gives 980.
    diffClientServerTime = device.UtcSeconds() - serverTime;
    wallClockAtLogin = serverTime + timeZoneShift;
}

int64_t ServerClock::ServerNow() const
{
    return device.UtcSeconds() - diffClientServerTime;
}

double ServerClock::ServerNow2() const
{
    return static_cast<double>(device.UtcMilliseconds()) / 1000 - static_cast<double>(diffClientServerTime);
}

bool ServerClock::IsServerWeekend() const
{
    const int day = DateTime::FromSeconds(wallClockAtLogin).DayOfWeek();
    return day == Saturday || day == Sunday;
}

int ServerClock::Hour() const
{
    return SecondOfDay() / SecondsPerHour;
}

int ServerClock::Minute() const
{
    return SecondOfDay() % SecondsPerHour / SecondsPerMinute;
}

int ServerClock::Second() const
{
    return SecondOfDay() % SecondsPerMinute;
}

int ServerClock::SecondOfDay() const
{
    const int64_t wallClock = wallClockAtLogin + ToLong(device.RealTime() - realTimeAtLogin);
    // The second modulo keeps negative times in range: -3600 becomes 82800, which is 23:00.
    return static_cast<int>((wallClock % SecondsPerDay + SecondsPerDay) % SecondsPerDay);
}

} // namespace velmor
