#pragma once

#include "base/Callback.h"

namespace velmor {

/// The shop's tabs.
enum class ShopTab { SaleOff, Special, Upgrade, Resources, Market, SellToMarket };

/// Opens the shop, kept for the next opening, on that tab.
void OpenShop(ShopTab tab = ShopTab::SaleOff, Callback<> onClosed = {});
/// The quantity dialog of one entry of the cash shop: buys what the player confirms, shows the reward and closes.
void OpenBuyShopEntry(int shopId);

} // namespace velmor
