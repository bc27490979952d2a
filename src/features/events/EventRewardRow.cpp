/*
 * Fills a list row and keeps its countdown current. The event form looks up the name, hands the
 * common part to the other Show and then sets the timer, which OnUpdate renews as the seconds
 * pass.
 */
#include "features/events/EventRewardRow.h"

#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "data/tables/events/EventInfo.h"
#include "engine/core/Time.h"
#include "state/models/ClientModel.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(EventRewardRow);

void EventRewardRow::Show(int row, int eventId, bool selected, bool notify, int expired)
{
    expiredAt = expired;
    const EventInfo* info = EventInfo::Find(eventId);
    Show(row, info ? std::string_view(info->Name) : UIHelper::UnknownMark, selected, notify);
    timer.SetActive(expiredAt > 0);
    if (expiredAt > 0)
        RefreshTimer();
}

void EventRewardRow::Show(int row, std::string_view name, bool selected, bool notify)
{
    Index = row;
    eventName.SetText(name);
    RefreshNotify(notify);
    SetSelected(selected);
}

void EventRewardRow::SetSelected(bool selected)
{
    Selected = selected;
    GetNode().SetProperty("selected", selected);
}

void EventRewardRow::ShowHot(bool show) const
{
    // The node is optional, so a layout without it ignores the call.
    if (animHot)
        animHot->SetActive(show);
}

void EventRewardRow::RefreshTimer()
{
    preSec = FloorToInt(Time::Now());
    // Both as 32-bit seconds; past the end the text stays as it was.
    const int64_t left = static_cast<int64_t>(expiredAt) - GameFlow::Instance().Client().ServerNow();
    // With expiredAt 1000 and a server time of 940 the text shows 60 seconds; zero is still
    // written.
    if (left >= 0)
        timer.SetText(UIHelper::RunningTimer4(left));
}

void EventRewardRow::OnUpdate()
{
    // Limits the work to once a second: after a refresh at 12.1, 12.9 still floors to 12 and 13.0
    // triggers the next.
    if (expiredAt > 0 && FloorToInt(Time::Now()) != preSec)
        RefreshTimer();
}

void EventRewardRow::Tap()
{
    if (OnTapped)
        OnTapped(*this);
}

} // namespace velmor
