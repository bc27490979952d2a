#pragma once

#include "engine/core/DateTime.h"

#include <string>
#include <vector>

namespace velmor {

class ClientModel;
struct NotiSettings;

struct Reminder {
    /// The value is the interval in days.
    enum class Repeat { Never = 0, Daily = 1, Weekly = 7 };

    std::string Text;
    /// On the device's wall clock. A recurring reminder names its turn of this day or week, which may be past.
    DateTime FireTime;
    Repeat Repeats = Repeat::Never;
};

/// What a player who leaves the game at `now`, on the device's wall clock, wants to be told about.
std::vector<Reminder> RemindersFor(const ClientModel& client, const NotiSettings& settings, DateTime now);

} // namespace velmor
