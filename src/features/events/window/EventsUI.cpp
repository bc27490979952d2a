/*
 * Runs the events window: it picks the tab for an event, keeps the notification marks current and
 * passes refreshes to the list whose tab is on. The marks and the special tab's visibility are
 * worked out when the window becomes active and again when the activity model's version changes.
 * The two free functions at the end open the same window, either at an event or at the sales.
 */
#include "features/events/window/EventsUI.h"

#include "app/GameFlow.h"
#include "data/lookups/EventGroups.h"
#include "data/tables/events/EventInfo.h"
#include "features/events/window/OpenEvents.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <algorithm>

namespace velmor {
namespace {

// The groups count up from the model's first value and are compared with the tables' group
// numbers, so their order must not change.
enum EventGroup { Events = ActivityModel::RegularEvents, PaidEvents, SpecialPaidEvents, SaleOffs };

std::vector<int> ShownSpecialEvents(const ClientModel& client)
{
    std::vector<int> ids = DataHelper::EventRewardIds(SpecialPaidEvents);
    std::erase_if(ids, [&client](int id) { return client.IsEventDeactived(id); });
    return ids;
}

} // namespace

VELMOR_CONTROLLER(EventsUI);

void EventsUI::Show(int eventId)
{
    const EventInfo* info = eventId > 0 ? EventInfo::Find(eventId) : nullptr;
    // An id of 0 or less, or one the tables don't have, leads to the paid tab. So does an event of
    // the sales group, since the choices below name only special and regular events.
    const int group = info ? info->Group : PaidEvents;
    const Tab& tab = group == SpecialPaidEvents ? specialPaidEvents : group == Events ? events : paidEvents;
    RewardTabEvents& list = *List(group == SpecialPaidEvents || group == Events ? group : PaidEvents);
    // The list gets the id before its tab is shown, so that it is there when the tab opens.
    list.SetShowEventId(eventId);
    ShowTab(tab);
}

void EventsUI::OnUIActive()
{
    TabbedDialog::OnUIActive();
    versionActivity.Reset();
    RefreshActivity();
}

void EventsUI::OnUIRefresh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    // This comes before the choice of list, because RefreshActivity may move the window off the
    // special tab.
    if (versionActivity.Changed(client.Activity().Version()))
        RefreshActivity();
    if (saleOff.Selector.IsOn())
        SaleOff()->OnRefreshUI(*this);
    else if (events.Selector.IsOn())
        List(Events)->OnRefreshUI();
    else if (paidEvents.Selector.IsOn())
        List(PaidEvents)->OnRefreshUI();
    else if (specialPaidEvents.Selector.IsOn())
        List(SpecialPaidEvents)->OnRefreshUI();
}

Weak<RewardTabEvents> EventsUI::List(int groupType)
{
    return eventLists.Get(groupType, [](RewardTabEvents&) {});
}

Weak<RewardTabSaleOff> EventsUI::SaleOff()
{
    return saleOffList.Get(SaleOffs, [](RewardTabSaleOff&) {});
}

void EventsUI::OnUIRemoved()
{
    eventLists.ForEachMade([](RewardTabEvents& list) { list.CleanUp(); });
    saleOffList.ForEachMade([](RewardTabSaleOff& list) { list.CleanUp(); });
    TabbedDialog::OnUIRemoved();
}

void EventsUI::RefreshActivity()
{
    const ClientModel& client = GameFlow::Instance().Client();
    const ActivityModel& activity = client.Activity();
    const int64_t now = client.ServerNow();
    notiPaidEvents.SetActive(activity.IsNotifyGetRewards(PaidEvents, now));
    notiEvents.SetActive(activity.IsNotifyGetRewards(Events, now));
    notiSaleOffChest.SetActive(activity.IsNotiGetSaleOffChest(now));
    const bool anySpecial = !ShownSpecialEvents(client).empty();
    notiSpecialEvents.SetActive(anySpecial && activity.IsNotifyGetRewards(SpecialPaidEvents, now));
    specialPaidEvents.Selector.SetActive(anySpecial);
    // With no special event left, its selector is hidden, so a window standing on that tab moves
    // to the paid one.
    if (!anySpecial && specialPaidEvents.Selector.IsOn())
        ShowTab(paidEvents);
}

void OpenEventsWindow(int eventId, Callback<> onClosed)
{
    OpenDialog<EventsUI>("UI/EventRewardsUI",
                         GameUI::Instance().Owned([eventId](EventsUI& window) { window.Show(eventId); }),
                         std::move(onClosed));
}

void OpenSaleOffEvents(Callback<> onClosed)
{
    OpenDialog<EventsUI>("UI/EventRewardsUI", GameUI::Instance().Owned([](EventsUI& window) { window.ShowSaleOff(); }),
                         std::move(onClosed));
}

} // namespace velmor
