#pragma once

#include <cstdint>

namespace velmor::DataHelper {

constexpr std::int64_t SecondsPerServerDay = 86400;
constexpr std::int64_t SecondsPerGameYear = 72000;

/// The number of the day, in the server's time zone, that holds a Unix time.
int findServerDay(std::int64_t time);
/// The Unix time at which a server day begins.
std::int64_t secondsOfDay(int day);
/// The game year of a Unix time. Heroes age by these years.
int findCurYear(std::int64_t curTime);

} // namespace velmor::DataHelper
