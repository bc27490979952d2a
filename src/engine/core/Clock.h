#pragma once

#include <atomic>
#include <cstdint>

namespace velmor {

/// Real and calendar time. Safe to read from any thread. The frame clock is `Time`.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never jumps.
    virtual double RealTime() const = 0;

    /// The device's calendar time since 1970.
    virtual std::int64_t UtcMilliseconds() const = 0;

    std::int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double RealTime() const override;
    std::int64_t UtcMilliseconds() const override;

private:
    double startedAt;
};

/// Stands still until it is told to move.
class ManualClock final : public Clock {
public:
    /// 2025-03-10 03:00 UTC, a Monday.
    static constexpr std::int64_t DefaultStart = 1'741'575'600;

    explicit ManualClock(std::int64_t utcSeconds = DefaultStart) : startUtcSeconds(utcSeconds) {}

    void Advance(double seconds);

    double RealTime() const override;
    std::int64_t UtcMilliseconds() const override;

private:
    std::int64_t startUtcSeconds;
    std::atomic<std::int64_t> elapsedMicroseconds = 0;
};

} // namespace velmor
