#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// The player's store: the item shops, each on its tab. The market and the timed offers have tabs of their own.
class ShopUI final : public TabbedDialog {
public:
    /// The timed offers are not sold here yet, so the first item shop stands in for them.
    void Show() { ShowTab(special); }
    void ShowTabSpecial() { ShowTab(special); }
    void ShowTabUpgrade() { ShowTab(upgrade); }
    void ShowTabResources() { ShowTab(resource); }

private:
    Tab special{this, "toggleSpecial", "tabSpecial", Text::ShopSpecialTab};
    Tab upgrade{this, "toggleUpgrade", "tabUpgrade", Text::UpgradeTitle};
    Tab resource{this, "toggleResource", "tabResource", Text::ShopResourceTab};
};

/// Opens the shop on the tab that `show` selects.
void ShowShop(void (ShopUI::*show)() = &ShopUI::Show, Callback<> onClosed = {});

} // namespace velmor
