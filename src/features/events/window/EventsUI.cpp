#include "features/events/window/EventsUI.h"

#include "app/GameFlow.h"
#include "features/events/window/OpenEvents.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(EventsUI);

void EventsUI::OnUIActive()
{
    TabbedDialog::OnUIActive();
    versionActivity.Reset();
    RefreshActivity();
}

void EventsUI::OnUIRefresh()
{
    const ClientModel& client = GameFlow::Instance().Client();
    if (versionActivity.Changed(client.Activity().Version()))
        RefreshActivity();
    if (saleOff.Selector.IsOn())
        tabSaleOff->OnRefreshUI(*this);
}

void EventsUI::OnUIRemoved()
{
    tabSaleOff->CleanUp();
    TabbedDialog::OnUIRemoved();
}

void EventsUI::RefreshActivity()
{
    const ClientModel& client = GameFlow::Instance().Client();
    notiSaleOffChest.SetActive(client.Activity().IsNotiGetSaleOffChest(client.ServerNow()));
}

void OpenSaleOffEvents(Callback<> onClosed)
{
    OpenDialog<EventsUI>("UI/EventRewardsUI", GameUI::Instance().Owned([](EventsUI& window) { window.ShowSaleOff(); }),
                         std::move(onClosed));
}

} // namespace velmor
