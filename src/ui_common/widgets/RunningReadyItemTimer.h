#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The state of a war item that unlocks at a given time and then alternates between a ready window and a cooldown.
/// The screen calls `RefreshTimer`.
class RunningReadyItemTimer final : public Controller {
public:
    /// `stopAt` is when the item is first ready; 0 is no timer. The others are seconds.
    void ShowTimer(std::int64_t stopAt, int cooldown, int ready);
    void RefreshTimer();

    /// When the present cycle's ready window begins; 0 without a timer.
    std::int64_t StopTime() const;
    /// Locked or cooling down.
    bool RunningTimer() const { return runningTimer; }
    bool RunningReady() const { return runningReady; }

    /// The item that the timer belongs to.
    const int TimerId = Property<int>("timerId");

private:
    Node groupCanvas{this, "groupCanvas"};
    Label textTimer{this, "textTimer"};
    Image cooldownProgress{this, "cooldownProgress"};
    Slider readyProgress{this, "readyProgress"};
    Node readyEffect{this, "readyEffect"};

    std::int64_t lockTo = 0;
    int cooldownTime = 0;
    int readyTime = 0;
    bool runningTimer = false;
    bool runningReady = false;
    std::int64_t secondsShown = 0;
};

} // namespace velmor
