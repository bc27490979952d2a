/*
 * Runs the two tabs of the seal event and their notice dots. On each refresh OnUIRefresh compares
 * the activity version: a change either closes the window, when the event is hidden, or updates
 * the dots, after which the tab whose selector is on gets its refresh.
 */
#include "features/events/seasonal/EventSealEnhanceUI.h"

#include "app/GameFlow.h"
#include "features/events/seasonal/OpenSeasonalEvents.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {
namespace {

const ActivityModel& Activity()
{
    return GameFlow::Instance().Client().Activity();
}

} // namespace

VELMOR_CONTROLLER(EventSealEnhanceUI);

void EventSealEnhanceUI::Show()
{
    ShowTab(main);
    UpdateNotify();
}

void EventSealEnhanceUI::UpdateNotify()
{
    const ActivityModel& activity = Activity();
    // Stores the version being drawn, so that OnUIRefresh does not update the dots again for the
    // same one.
    versionActivity.Changed(activity.Version());
    const EventEnhanceSealModel& event = activity.EventEnhanceSeal();
    objNotifyMain.SetActive(event.Quest().CheckGotQuestDone());
    objNotifyShop.SetActive(event.DailyShopReward());
}

void EventSealEnhanceUI::OnUIRefresh()
{
    if (closing)
        return;
    if (versionActivity.Changed(Activity().Version())) {
        if (Activity().EventEnhanceSeal().Hide()) {
            // Set before Close, so that later refreshes stop at the top and do not close twice.
            closing = true;
            return Close();
        }
        UpdateNotify();
    }
    if (main.Selector.IsOn())
        tabMain->OnRefresh();
    else if (shop.Selector.IsOn())
        tabShop->OnRefresh();
}

void EventSealEnhanceUI::OnUIRemoved()
{
    tabMain->Clean();
    tabShop->Clean();
    TabbedDialog::OnUIRemoved();
}

void OpenSealEvent(Callback<> onClosed)
{
    OpenDialog<EventSealEnhanceUI>("UI/EventSealEnhanceUI",
                                   GameUI::Instance().Owned([](EventSealEnhanceUI& window) { window.Show(); }),
                                   std::move(onClosed));
}

} // namespace velmor
