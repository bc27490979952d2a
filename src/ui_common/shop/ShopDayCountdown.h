#pragma once

#include "engine/widgets/Label.h"
#include "framework/ui/ChangeWatch.h"

#include <cstdint>

namespace velmor {

/// The time until a shop's daily limits start again, at the server's midnight. When the server moves its midnight
/// the day has turned, and the shop redraws its counts.
class ShopDayCountdown {
public:
    ShopDayCountdown(Controller* owner, std::string_view timerId) : timer(owner, timerId) {}

    /// Takes the server's midnight as it stands now, and shows the time left.
    void Restart();
    /// Every frame: true once the server's midnight has moved; otherwise the countdown on each new second.
    bool DayTurned();

private:
    void RefreshTimer();

    Label timer;
    std::int64_t nextMidnightAt = -1;
    ChangeWatch prevSec;
};

} // namespace velmor
