/*
 * Implements a clock that follows the system and one that is moved by hand.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace velmor {
namespace {

constexpr double MicrosecondsPerSecond = 1e6;

// The steady clock ignores changes to the calendar time, so elapsed time cannot run backwards.
double SteadySeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : startedAt(SteadySeconds()) {}

double SystemClock::RealTime() const
{
    return SteadySeconds() - startedAt;
}

std::int64_t SystemClock::UtcMilliseconds() const
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds)
{
    // Whole microseconds add up without drift: ten steps of 0.1 are exactly 1,000,000.
    elapsedMicroseconds += std::llround(seconds * MicrosecondsPerSecond);
}

double ManualClock::RealTime() const
{
    return static_cast<double>(elapsedMicroseconds) / MicrosecondsPerSecond;
}

std::int64_t ManualClock::UtcMilliseconds() const
{
    // Integer division drops the rest: 1,500 microseconds count as 1 millisecond.
    return startUtcSeconds * 1000 + elapsedMicroseconds / 1000;
}

} // namespace velmor
