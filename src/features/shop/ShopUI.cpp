#include "features/shop/ShopUI.h"

#include "features/shop/market/ShopTabMarket.h"
#include "features/shop/market/ShopTabMerchant.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ShopUI);

ShopUI::ShopUI() : tabMarket(this, "tabMarket"), tabMerhant(this, "tabMerhant") {}

void ShopUI::OnCreate()
{
    // The market is fetched anew each time its tab is chosen.
    market.Selector.OnChanged().Add(Owned([this](bool on) {
        if (on)
            tabMarket->RefreshCurrent();
    }));
}

void ShopUI::ShowTabMarket()
{
    ShowTab(market);
    tabMarket->RefreshCurrent();
}

void ShopUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    tabMarket->Clean();
    tabMerhant->Clean();
}

void ShowShop(void (ShopUI::*show)(), Callback<> onClosed)
{
    OpenDialog<ShopUI>("UI/ShopUI", GameUI::Instance().Owned([show](ShopUI& dialog) { (dialog.*show)(); }),
                       std::move(onClosed));
}

} // namespace velmor
