/*
 * Opens the shop on a requested tab and carries out the purchase of timed offers. OpenShop hands
 * the dialog to ShowOn, which maps the tab to the matching show method. BuySaleOff looks up the
 * offer in the activity model, works out its price and opens a confirmation. The request leaves
 * only when the player confirms there, and its outcome goes back through the caller's callback.
 */
#include "features/shop/ShopUI.h"

#include "app/GameFlow.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "features/shop/OpenShop.h"
#include "features/shop/market/ShopTabMarket.h"
#include "features/shop/market/ShopTabMerchant.h"
#include "features/shop/saleoff/ConfirmBuySaleOffUI.h"
#include "features/shop/saleoff/ShopTabSaleOff.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ShopUI);

namespace {

void ShowOn(ShopUI& dialog, ShopTab tab)
{
    switch (tab) {
    case ShopTab::SaleOff:
        return dialog.Show();
    case ShopTab::Special:
        return dialog.ShowTabSpecial();
    case ShopTab::Upgrade:
        return dialog.ShowTabUpgrade();
    case ShopTab::Resources:
        return dialog.ShowTabResources();
    case ShopTab::Market:
        return dialog.ShowTabMarket();
    case ShopTab::SellToMarket:
        return dialog.ShowTabSellToMarket();
    }
}

} // namespace

void OpenShop(ShopTab tab, Callback<> onClosed)
{
    OpenDialog<ShopUI>("UI/ShopUI", GameUI::Instance().Owned([tab](ShopUI& dialog) { ShowOn(dialog, tab); }),
                       std::move(onClosed));
}

ShopUI::ShopUI() : tabSaleOff(this, "tabSaleOff"), tabMarket(this, "tabMarket"), tabMerhant(this, "tabMerhant") {}

void ShopUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    tabSaleOff->Clean();
    tabMarket->Clean();
    tabMerhant->Clean();
}

void ShopUI::OnCreate()
{
    // The market is fetched anew each time its tab is chosen.
    market.Selector.OnChanged().Add(Owned([this](bool on) {
        // The selector also reports when the tab is left, which needs no fetch.
        if (on)
            tabMarket->RefreshCurrent();
    }));
}

// The refresh is asked for here as well, so the market is fetched even if showing the tab leaves
// its selector unchanged.
void ShopUI::ShowTabMarket()
{
    ShowTab(market);
    tabMarket->RefreshCurrent();
}

// The index must lie within the chosen group's list. The callback runs once a reply arrives: an
// offer turned down by the checks, or a confirmation that the player cancels, leaves it uncalled.
void ShopUI::BuySaleOff(int group, int index, Callback<bool> onResponse)
{
    const ActivityModel& activity = GameFlow::Instance().Client().Activity();
    const bool hourly = group == 0;
    // A group other than 0 and 1 is taken as weekly. The hourly model is cast to the shared base
    // so that both branches have one type.
    const TimedSaleOffModel& model = hourly       ? static_cast<const TimedSaleOffModel&>(activity.HourlySaleOff())
                                     : group == 1 ? activity.DailySaleOff()
                                                  : activity.WeeklySaleOff();
    // The cast back needs the daily and the weekly model both to be a DailySaleOffModel.
    const int saleId = hourly ? activity.HourlySaleOff().SaleOffListIds()[index]
                              : static_cast<const DailySaleOffModel&>(model).SaleOffList()[index];
    // Hourly offers keep their prices in a second list at the same index as the ids. The other
    // groups pass 0 to the price rule.
    const int priceOff = hourly ? activity.HourlySaleOff().SaleOffListPrices()[index] : 0;
    if (model.IsSold(saleId) || !SaleOffInfo::Contains(saleId) || priceOff < 0)
        return;
    const int offPrice = DataHelper::GetSaleOffInfo(saleId, priceOff).OffPrice;

    GameUI& ui = GameUI::Instance();
    ui.ShowUIWithOverlayBackgroundAsync<ConfirmBuySaleOffUI>(
        "UI/ConfirmBuySaleOffUI", ui.Owned([saleId, offPrice, onResponse](ConfirmBuySaleOffUI& dialog) {
            // The id, the price and the callback are captured by value, because BuySaleOff has
            // returned by the time the player confirms.
            const auto buy = [&dialog, saleId, offPrice, onResponse] {
                GameFlow::Instance().NET_BuySaleOff(
                    saleId, offPrice, dialog.Owned([&dialog, onResponse](const BuySaleOffResponse& reply) {
                        if (reply.Success()) {
                            GameUI::Instance().ShowGiftRewards(reply.Reward);
                            dialog.Close();
                        }
                        // The caller hears of success and failure alike. On failure the
                        // confirmation stays open.
                        onResponse(reply.Success());
                    }));
            };
            dialog.Show(saleId, offPrice, dialog.Owned(buy), dialog.Owned([&dialog] { dialog.Release(); }));
        }));
}

} // namespace velmor
