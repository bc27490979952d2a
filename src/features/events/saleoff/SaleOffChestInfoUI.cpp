/*
 * Shows either the countdown to the chest's next refresh or the node that takes its place.
 * RefreshTimer reads the server time left and picks the side; OnUIRefresh repeats it when the
 * whole second changes, but only after an outside call has found time left.
 */
#include "features/events/saleoff/SaleOffChestInfoUI.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(SaleOffChestInfoUI);

void SaleOffChestInfoUI::RefreshTimer()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const std::int64_t left = client.Activity().SaleOffChestRefreshAt() - client.ServerNow();
    runningTimer = left > 0;
    groupTimer.SetActive(runningTimer);
    objInfoNext.SetActive(!runningTimer);
    if (runningTimer)
        timerText.SetText(UIHelper::RunningTimer4(left));
    prevSec = FloorToInt(Time::Now());
}

void SaleOffChestInfoUI::OnUIRefresh()
{
    if (runningTimer && FloorToInt(Time::Now()) != prevSec)
        RefreshTimer();
}

} // namespace velmor
