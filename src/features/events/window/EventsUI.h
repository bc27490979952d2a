#pragma once

#include "features/events/saleoff/RewardTabSaleOff.h"
#include "features/events/window/RewardTabEvents.h"
#include "framework/ui/ChangeWatch.h"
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

    Tab events{this, "toggleEvents", "tabEvents", Text::EventsTitle};
    Tab paidEvents{this, "togglePaidEvents", "tabPaidEvents", Text::PaidEventsTitle};
    Tab specialPaidEvents{this, "toggleSpecialPaidEvents", "tabSpecialPaidEvents", Text::SpecialPaidEventsTitle};
    Tab saleOff{this, "toggleSaleOff", "tabSaleOff", Text::SaleOffTitle};
    Child<RewardTabEvents> tabEvents{this, "tabEvents"};
    Child<RewardTabEvents> tabPaidEvents{this, "tabPaidEvents"};
    Child<RewardTabEvents> tabSpecialPaidEvents{this, "tabSpecialPaidEvents"};
    Child<RewardTabSaleOff> tabSaleOff{this, "tabSaleOff"};
    Node notiEvents{this, "notiEvents"};
    Node notiPaidEvents{this, "notiPaidEvents"};
    Node notiSpecialEvents{this, "notiSpecialEvents"};
    Node notiSaleOffChest{this, "notiSaleOffChest"};
    ChangeWatch versionActivity;
};

} // namespace velmor
