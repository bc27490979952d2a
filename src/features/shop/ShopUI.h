#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class ShopTabMarket;
class ShopTabMerchant;

/// The player's store: the item shops, each on its tab. The market and the timed offers have tabs of their own.
class ShopUI final : public TabbedDialog {
public:
    ShopUI();

    /// The timed offers are not sold here yet, so the first item shop stands in for them.
    void Show() { ShowTab(special); }
    void ShowTabSpecial() { ShowTab(special); }
    void ShowTabUpgrade() { ShowTab(upgrade); }
    void ShowTabResources() { ShowTab(resource); }
    void ShowTabMarket();
    void ShowTabSellToMarket() { ShowTab(sellToMarket); }

private:
    Tab special{this, "toggleSpecial", "tabSpecial", Text::ShopSpecialTab};
    Tab upgrade{this, "toggleUpgrade", "tabUpgrade", Text::UpgradeTitle};
    Tab resource{this, "toggleResource", "tabResource", Text::ShopResourceTab};
    Tab market{this, "toggleMarket", "tabMarket", Text::MarketPurchaseTitle};
    Tab sellToMarket{this, "toggleSellToMarket", "tabMerhant", Text::ShopSellTab};
    Child<ShopTabMarket> tabMarket;
    Child<ShopTabMerchant> tabMerhant;

    void OnCreate() override;
    void OnUIRemoved() override;
};

/// Opens the shop on the tab that `show` selects.
void ShowShop(void (ShopUI::*show)() = &ShopUI::Show, Callback<> onClosed = {});

} // namespace velmor
