/*
 * Lists the goods of one item shop and takes a purchase from the row's button to the reward.
 * Choosing the tab reads the shop ids that belong to its handler and reloads the table, which
 * fills its rows from that list. A click turns the row's position back into a shop id and opens
 * the quantity dialog. OpenBuyShopEntry needs no tab, only the shop id.
 */
#include "features/shop/ShopItemsTab.h"

#include "app/GameFlow.h"
#include "features/shop/OpenShop.h"
#include "features/shop/ShopItemRow.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/rules/shop/ShopLists.h"
#include "ui_common/GameUI.h"
#include "ui_common/shop/BuyShopItemUI.h"

namespace velmor {
namespace {

// Values other than 2 and 3, 4 among them, give the special goods.
std::vector<int> ItemsOf(int handler)
{
    switch (handler) {
    case 2:
        return DataHelper::ShopUpgradeItems();
    case 3:
        return DataHelper::ShopResourceItems();
    default:
        return DataHelper::ShopSpecialItems();
    }
}

} // namespace

VELMOR_CONTROLLER(ShopItemsTab);

void ShopItemsTab::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listShopItems.size()); },
                            .fillRow =
                                [this](int index) {
                                    ShopItemRow& row = table.Dequeue<ShopItemRow>();
                                    row.ShowItemShop(index, listShopItems.at(static_cast<std::size_t>(index)));
                                    // The click reads the Index that ShowItemShop last stored in
                                    // the row, so it follows the row when it is filled for another
                                    // position.
                                    row.ButtonBuy.OnClick().Set(Owned([this, &row] { BuyItemCell(row); }));
                                }});
}

void ShopItemsTab::OnSwitch(bool active)
{
    if (!active)
        return;
    // The list has to be replaced before the reload, since the row count and the fill both read
    // it.
    listShopItems = ItemsOf(handler);
    table.ReloadData();
}

void ShopItemsTab::BuyItemCell(const ShopItemRow& row)
{
    OpenBuyShopEntry(listShopItems.at(static_cast<std::size_t>(row.Index)));
}

void OpenBuyShopEntry(int shopId)
{
    OpenBuyShopItem(GameUI::Instance().Owned([shopId](BuyShopItemUI& dialog) {
        dialog.ShowBuyItem(shopId, dialog.Owned([shopId](BuyShopItemUI& shown, int count, std::int64_t cash) {
            GameFlow::Instance().NET_BuyShopItem(shopId, count, static_cast<int>(cash),
                                                 shown.Owned([&shown](const BuyCommomShopResponse& reply) {
                                                     // After a failed purchase the dialog stays open, and
                                                     // no reward is shown.
                                                     if (!reply.Success())
                                                         return;
                                                     GameUI::Instance().ShowGiftRewards(reply.Reward);
                                                     shown.Close();
                                                 }));
        }));
    }));
}

} // namespace velmor
