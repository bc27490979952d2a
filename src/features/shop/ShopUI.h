#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

class ShopTabMarket;
class ShopTabMerchant;
class ShopTabSaleOff;

/// The player's store: the timed offers, the item shops and the market, each on its tab.
class ShopUI final : public TabbedDialog {
public:
    ShopUI();

    void Show() { ShowTab(saleOff); }
    void ShowTabSpecial() { ShowTab(special); }
    void ShowTabUpgrade() { ShowTab(upgrade); }
    void ShowTabResources() { ShowTab(resource); }
    void ShowTabMarket();
    void ShowTabSellToMarket() { ShowTab(sellToMarket); }
    void OnUIRemoved() override;

    /// Asks, then buys the offer at that position of the group (0 hourly, 1 daily, 2 weekly). Nothing happens for an
    /// offer already bought, unknown to the tables or priced below 0; `onResponse` tells whether the purchase went
    /// through.
    void BuySaleOff(int group, int index, Callback<bool> onResponse);

private:
    Tab saleOff{this, "toggleSaleOff", "tabSaleOff", Text::ShopSaleOffTab};
    Tab special{this, "toggleSpecial", "tabSpecial", Text::ShopSpecialTab};
    Tab upgrade{this, "toggleUpgrade", "tabUpgrade", Text::UpgradeTitle};
    Tab resource{this, "toggleResource", "tabResource", Text::ShopResourceTab};
    Tab market{this, "toggleMarket", "tabMarket", Text::MarketPurchaseTitle};
    Tab sellToMarket{this, "toggleSellToMarket", "tabMerhant", Text::ShopSellTab};
    Child<ShopTabSaleOff> tabSaleOff;
    Child<ShopTabMarket> tabMarket;
    Child<ShopTabMerchant> tabMerhant;

    void OnCreate() override;
};

} // namespace velmor
