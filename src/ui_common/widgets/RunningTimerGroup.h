#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// A countdown that shows itself until its stop time. The screen calls `RefreshTimer` while `RunningTimer` holds.
class RunningTimerGroup final : public Controller {
public:
    void ShowTimer(std::int64_t stopAt);
    void RefreshTimer(bool init = false);
    bool RunningTimer() const { return running; }

    /// The item that the timer belongs to.
    const int TimerId = Property<int>("timerId");

private:
    Label textTimer{this, "textTimer"};
    std::int64_t stopTime = 0;
    bool running = false;
};

} // namespace velmor
