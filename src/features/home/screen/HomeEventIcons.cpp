/*
 * Shows the icons of open events with their badges and countdowns. OnCreate gives each icon its
 * tap action and fixes the drawing order. RefreshChanged updates which icons are shown when the
 * activity version or the tutorial state changes, and Tick rewrites the countdowns in between.
 * Each icon keeps its own end time, set by Show and read by RefreshTimer.
 */
#include "features/home/screen/HomeEventIcons.h"

#include "features/events/seasonal/OpenSeasonalEvents.h"
#include "features/events/window/OpenEvents.h"

#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventId.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(HomeEventIcon);
VELMOR_CONTROLLER(HomeEventIcons);

void HomeEventIcon::Show(bool notify, int expired)
{
    expiredAt = expired;
    objNotify.SetActive(notify);
    timer.SetActive(expiredAt > 0);
}

void HomeEventIcon::RefreshTimer(int64_t now) const
{
    // An end at 1000 with the server at 940 passes 60 to the timer. Once the end has passed, the
    // text is left alone.
    if (expiredAt >= now)
        timer.SetText(UIHelper::RunningTimer4(expiredAt - now));
}

void HomeEventIcon::BindOpener(void (*open)(Callback<>)) const
{
    button.SetInteractable(true);
    button.OnClick().Set(Owned([open] { open({}); }));
}

void HomeEventIcon::BindEvent(int id) const
{
    button.SetInteractable(true);
    button.OnClick().Set(Owned([id] { OpenEventsWindow(id); }));
}

std::vector<Rect> HomeEventIcons::Covers() const
{
    std::vector<Rect> covers;
    for (const HomeEventIcon& icon : eventIcons)
        if (icon.GetNode().IsActive())
            covers.push_back(icon.GetNode().ScreenRect());
    return covers;
}

void HomeEventIcons::OnCreate()
{
    for (const HomeEventIcon& icon : eventIcons) {
        // These two events have openers of their own; the rest open the shared events window at
        // their id.
        if (icon.EventId() == EventId::EnhanceSeal)
            icon.BindOpener(&OpenSealEvent);
        else if (icon.EventId() == EventId::TetFlower)
            icon.BindOpener(&OpenFlowerEvent);
        else
            icon.BindEvent(icon.EventId());
    }
    std::vector<const HomeEventIcon*> order;
    for (const HomeEventIcon& icon : eventIcons)
        order.push_back(&icon);
    // Sorts by hot first and then by id, and false comes before true: 3, 5 and a hot 2 end up as
    // 3, 5, 2.
    std::ranges::stable_sort(order, {}, [](const HomeEventIcon* icon) {
        return std::pair(ActivityModel::IsHotEvent(icon->EventId()), icon->EventId());
    });
    for (const HomeEventIcon* icon : order) {
        // Each call puts its icon in front of the earlier ones, so the hot icons, last in the
        // order, lie on top.
        icon->GetNode().BringToFront();
        icon->ShowHot(ActivityModel::IsHotEvent(icon->EventId()));
    }
}

void HomeEventIcons::Redraw()
{
    versionActivity.Reset();
    RefreshChanged();
}

void HomeEventIcons::RefreshChanged()
{
    if (versionActivity.Changed(Client().Activity().Version()) ||
        tutorialFinished.Changed(Client().IsTutorialFinished()))
        ShowOpenEvents();
}

void HomeEventIcons::Tick()
{
    for (const HomeEventIcon& icon : eventIcons)
        if (icon.IsActive())
            icon.RefreshTimer(Client().ServerNow());
}

void HomeEventIcons::ShowOpenEvents()
{
    const ClientModel& client = Client();
    for (HomeEventIcon& icon : eventIcons) {
        const int id = icon.EventId();
        // Until the tutorial is finished no icon is shown, even for an event that is running.
        const bool isOpen = client.IsTutorialFinished() && !client.IsEventDeactived(id);
        icon.SetActive(isOpen);
        if (isOpen)
            icon.Show(client.IsNotifyGetReward(id), client.EventExpiredTime(id));
    }
    // Gives the icons just shown their countdown text at once instead of at the next tick.
    Tick();
}

} // namespace velmor
