/*
 * Derives the whole state from the first ready time, the two durations and the server clock at
 * each refresh, so no cycle has to be carried over into the next. `ShowTimer` stores the three
 * values, `StopTime` finds the cycle, and `RefreshTimer` shows either the ready window or the
 * cooldown.
 */
#include "ui_common/widgets/RunningReadyItemTimer.h"

#include "base/Numbers.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(RunningReadyItemTimer);

void RunningReadyItemTimer::ShowTimer(std::int64_t stopAt, int cooldown, int ready)
{
    lockTo = stopAt;
    cooldownTime = cooldown;
    readyTime = ready;
    if (stopAt > 0)
        RefreshTimer();
}

std::int64_t RunningReadyItemTimer::StopTime() const
{
    const int period = cooldownTime + readyTime;
    if (lockTo == 0 || period <= 0)
        return 0;
    const std::int64_t now = PlayerSession::Current().Client().ServerNow();
    // With a first time of 100, a cooldown of 30 and a window of 10, at 195 two whole periods of
    // 40 have passed, which gives 180.
    return now <= lockTo ? lockTo : lockTo + (now - lockTo) / period * period;
}

void RunningReadyItemTimer::RefreshTimer()
{
    const ServerClock& clock = PlayerSession::Current().Client();
    const std::int64_t start = StopTime();
    if (start == 0) {
        runningTimer = runningReady = false;
        return;
    }
    const std::int64_t now = clock.ServerNow();
    const std::int64_t readyUntil = start + readyTime;
    runningReady = now >= start && now < readyUntil;
    runningTimer = !runningReady;

    groupCanvas.SetOpacity(runningTimer ? 1 : 0);
    cooldownProgress.SetActive(runningTimer);
    readyEffect.SetActive(runningReady);
    readyProgress.SetActive(runningReady);
    if (runningReady) {
        readyProgress.SetValue(Ratio(static_cast<double>(readyUntil) - clock.ServerNow2(), readyTime));
        return;
    }
    // In that example the window ended at 190, so the item is ready again at 220.
    const std::int64_t readyAt = now < start ? start : readyUntil + cooldownTime;
    cooldownProgress.SetFillAmount(Ratio(static_cast<double>(readyAt) - clock.ServerNow2(), cooldownTime));
    // The text is rewritten only when the whole seconds change.
    if (std::exchange(secondsShown, readyAt - now) != readyAt - now)
        textTimer.SetText(UIHelper::RunningTimer3(static_cast<int>(secondsShown)));
}

} // namespace velmor
