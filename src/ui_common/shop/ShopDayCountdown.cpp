/*
 * Counts down to a midnight remembered from the server. Call Restart first, and again after
 * DayTurned returns true, since only Restart takes the new midnight.
 */
#include "ui_common/shop/ShopDayCountdown.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

namespace {

const ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

} // namespace

void ShopDayCountdown::Restart()
{
    nextMidnightAt = Client().GameModel().NextMidnightAt();
    RefreshTimer();
}

bool ShopDayCountdown::DayTurned()
{
    if (Client().GameModel().NextMidnightAt() != nextMidnightAt)
        return true;
    if (prevSec.Changed(Client().ServerNow()))
        RefreshTimer();
    return false;
}

void ShopDayCountdown::RefreshTimer()
{
    // Marks this second as shown, so DayTurned does not redraw it.
    prevSec.Changed(Client().ServerNow());
    timer.SetText(UIHelper::RunningTimer(std::max<std::int64_t>(0, nextMidnightAt - Client().ServerNow())));
}

} // namespace velmor
