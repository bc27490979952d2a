/*
 * Brings a local copy of the finish time forward by the held items' time and returns how many are
 * taken.
 */
#include "ui_common/widgets/FastUseTimeItemsUI.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"

namespace velmor {

VELMOR_CONTROLLER(FastUseTimeItemsUI);

FastUseTimeItemsDelegate& FastUseTimeItemsUI::Delegate() const
{
    if (!useItemDelegate)
        throw std::logic_error("FastUseTimeItemsUI has no delegate");
    return *useItemDelegate;
}

void FastUseTimeItemsUI::CopyProgress()
{
    finishedAt = Delegate().FinishedAt();
}

int FastUseTimeItemsUI::RefreshHold(int itemId, int count)
{
    const std::int64_t now = PlayerSession::Current().Client().ServerNow();
    if (now >= finishedAt)
        return 0;
    const int timePerItem = Delegate().TimePerItem(itemId);
    finishedAt -= std::int64_t{count} * timePerItem;
    // An overshoot of 25 with 10 per item gives 2 back; the partly needed one stays. Zero time per
    // item never reaches the division.
    if (finishedAt < now)
        count -= static_cast<int>((now - finishedAt) / timePerItem);
    Delegate().RefreshShowTime(finishedAt);
    return count;
}

} // namespace velmor
