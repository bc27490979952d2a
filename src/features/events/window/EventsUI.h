#pragma once

#include "features/events/saleoff/RewardTabSaleOff.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// The events window: the event lists and the sale-offs, each on its tab, with a dot where a reward waits. Kept
/// between openings; each release forgets what the tabs had chosen.
class EventsUI final : public TabbedDialog {
public:
    void ShowSaleOff() { ShowTab(saleOff); }

private:
    void OnUIActive() override;
    void OnUIRefresh() override;
    void OnUIRemoved() override;
    void RefreshActivity();

    Toggle toggleEvents{this, "toggleEvents"};
    Toggle togglePaidEvents{this, "togglePaidEvents"};
    Toggle toggleSpecialPaidEvents{this, "toggleSpecialPaidEvents"};
    Tab saleOff{this, "toggleSaleOff", "tabSaleOff", Text::SaleOffTitle};
    Child<RewardTabSaleOff> tabSaleOff{this, "tabSaleOff"};
    Node notiSaleOffChest{this, "notiSaleOffChest"};
    ChangeWatch versionActivity;
};

} // namespace velmor
