#include "features/war/map/GuildWarSkipMoveUI.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "state/models/ClientModel.h"
#include "state/rules/war/WarFormulas.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(GuildWarSkipMoveUI);

namespace {

constexpr int RebornResource = 4;

} // namespace

void GuildWarSkipMoveUI::OnCreate()
{
    buttonResource.OnClick().Add(Owned([this] { Confirm(false); }));
    buttonCash.OnClick().Add(Owned([this] { Confirm(true); }));
}

void GuildWarSkipMoveUI::Show(std::int64_t timer, std::int64_t died, std::int64_t start, int resource, int resAmout,
                              int cashAmount, Callback<bool> onConfirm)
{
    stopAt = timer;
    startAt = start;
    diedAt = died;
    resourceType = resource;
    costResource->Show(resource, resAmout, false);
    costCash.SetText(std::to_string(cashAmount));
    _onConfirm = std::move(onConfirm);
    RefreshTimer();
}

void GuildWarSkipMoveUI::Confirm(bool isCash)
{
    // At the lock's end there is nothing left to pay for; the dialog closes on the next second.
    if (SaturatingSub(stopAt, ServerNow()) <= 0)
        return;
    _onConfirm(isCash);
}

void GuildWarSkipMoveUI::OnUIRefresh()
{
    if (ServerNow() != preSec)
        RefreshTimer();
}

std::int64_t GuildWarSkipMoveUI::ServerNow()
{
    return GameFlow::Instance().Client().ServerNow();
}

void GuildWarSkipMoveUI::RefreshTimer()
{
    // The wait is counted on the server's clock, so the timer turns with its second, not the frame clock's.
    preSec = ServerNow();
    const std::int64_t remaining = SaturatingSub(stopAt, preSec);
    if (remaining < 0)
        return Close();
    textTimer.SetText(UIHelper::RunningTimer3(UIHelper::HeldForClock(remaining)));
    if (resourceType != RebornResource)
        return;
    const std::int64_t seconds = SaturatingSub(diedAt, startAt);
    costResource->Show(resourceType, DataHelper::LMC_CostRebornGold(seconds), false);
    costCash.SetText(std::to_string(DataHelper::LMC_CostRebornCash(seconds)));
}

} // namespace velmor
