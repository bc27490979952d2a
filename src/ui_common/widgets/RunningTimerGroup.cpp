/*
 * Compares a stop time with the server clock, writes what remains and hides the group once nothing
 * does.
 */
#include "ui_common/widgets/RunningTimerGroup.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(RunningTimerGroup);

void RunningTimerGroup::ShowTimer(std::int64_t stopAt)
{
    stopTime = stopAt;
    RefreshTimer(true);
}

void RunningTimerGroup::RefreshTimer(bool init)
{
    const auto remaining = static_cast<int>(stopTime - PlayerSession::Current().Client().ServerNow());
    const bool wasRunning = std::exchange(running, remaining > 0);
    if (running)
        textTimer.SetText(UIHelper::RunningTimer3(remaining));
    // A new timer sets the visibility even if `running` is unchanged, since the node may not match
    // it yet.
    if (init || running != wasRunning)
        SetActive(running);
}

} // namespace velmor
