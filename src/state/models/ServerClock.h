#pragma once

#include <cstdint>

namespace velmor {

class Clock;

/// The server's time, from the device's clocks and the offset measured at login.
class ServerClock {
public:
    explicit ServerClock(const Clock& clock) : device(clock) {}

    void Reset(int64_t serverTime, int timeZoneShiftSeconds);

    /// Unix seconds, comparable with every timestamp in the models.
    int64_t ServerNow() const;
    /// The same with its fraction.
    double ServerNow2() const;
    /// Device clock minus server clock; 0 until the first login. Wider than an int: a device set decades away from
    /// the server's time still gives the server's time back.
    int64_t DiffClientServerTime() const { return diffClientServerTime; }
    int TimeZoneShiftSeconds() const { return timeZoneShift; }

    /// The server's wall clock at login, in seconds since 1970-01-01 00:00 of its time zone.
    int64_t ServerDate() const { return wallClockAtLogin; }
    /// Saturday or Sunday at the server at login: the day is not advanced, so a session that crosses midnight keeps it.
    bool IsServerWeekend() const;
    // The server's wall clock now. It runs on real time, so setting the device's clock does not move it.
    int Hour() const;
    int Minute() const;
    int Second() const;

private:
    int SecondOfDay() const;

    const Clock& device;
    int64_t diffClientServerTime = 0;
    int timeZoneShift = 0;
    int64_t wallClockAtLogin = 0;
    double realTimeAtLogin = 0;
};

} // namespace velmor
