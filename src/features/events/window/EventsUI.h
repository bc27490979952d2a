#pragma once

#include "features/events/saleoff/RewardTabSaleOff.h"
#include "features/events/window/RewardTabEvents.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/TabSlots.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// The events window: the events, the paid events, the special paid events and the sale-offs, each on its tab, with a
/// dot where a reward waits. Kept between openings; each release forgets what the tabs had chosen.
class EventsUI final : public TabbedDialog {
public:
    /// On the tab of that event's group with the event chosen; an id of 0 or less opens the paid events' first.
    void Show(int eventId);
    void ShowSaleOff() { ShowTab(saleOff); }

private:
    void OnUIActive() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;
    void RefreshActivity();

    /// Each list is made when its tab is first chosen.
    Weak<RewardTabEvents> List(int groupType);
    Weak<RewardTabSaleOff> SaleOff();

    Tab events{this, "toggleEvents", [this] { return Weak<UIGroup>(List(ActivityModel::RegularEvents)); },
               Text::EventsTitle};
    Tab paidEvents{this, "togglePaidEvents", [this] { return Weak<UIGroup>(List(ActivityModel::PurchaseEvents)); },
                   Text::PaidEventsTitle};
    Tab specialPaidEvents{this, "toggleSpecialPaidEvents",
                          [this] { return Weak<UIGroup>(List(ActivityModel::SeasonalEvents)); },
                          Text::SpecialPaidEventsTitle};
    Tab saleOff{this, "toggleSaleOff", [this] { return Weak<UIGroup>(SaleOff()); }, Text::SaleOffTitle};
    TabSlots<RewardTabEvents> eventLists{this, "eventLists"};
    TabSlots<RewardTabSaleOff> saleOffList{this, "saleOffList"};
    Node notiEvents{this, "notiEvents"};
    Node notiPaidEvents{this, "notiPaidEvents"};
    Node notiSpecialEvents{this, "notiSpecialEvents"};
    Node notiSaleOffChest{this, "notiSaleOffChest"};
    ChangeWatch versionActivity;
};

} // namespace velmor
