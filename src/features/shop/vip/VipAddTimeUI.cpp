/*
 * Runs one dialog class under two layouts, listing shop rows whose items add either VIP time or
 * VIP experience. The caller's choice picks the layout and the ids, Show stores them, and the
 * table then asks for rows by position. Redraws follow the VIP and inventory versions, with a
 * lighter path that only moves the header's clock. Using or buying an item sends a request, and a
 * successful reply redraws the whole dialog.
 */
#include "features/shop/vip/VipAddTimeUI.h"

#include "app/GameFlow.h"
#include "data/tables/shop/ShopInfo.h"
#include "features/shop/vip/OpenVip.h"
#include "features/shop/vip/VipHeader.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/equipment/EquipmentResponses.h"
#include "state/rules/shop/ShopLists.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/vip/VipAddTimeCell.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int TopVipLevel = 15;
// The row dropped from the experience list when there is no next level left to reach.
constexpr int PromotionShopId = 1;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

/// A reward reads kind, id, count.
int ItemOfShopRow(int shopId)
{
    // A first reward of {3, 501, 1} gives 501; further rewards of the row are ignored.
    return ShopInfo::Get(shopId).Reward.at(0).at(1);
}

/// A row without a price of its own costs the experience that the level still lacks.
int PriceOf(int shopId)
{
    // A Cash of 50 costs 50, while 0 or less is priced from the missing experience, so that price
    // moves as the player gains some.
    const int cash = ShopInfo::Get(shopId).Cash;
    return cash < 1 ? DataHelper::CashFromVIPExp(Client().VipExpToNextLevel()) : cash;
}

} // namespace

VELMOR_CONTROLLER(VipAddTimeUI);

std::vector<int> VipItemsToShow(bool isExpItem)
{
    if (!isExpItem)
        return DataHelper::VipAddTimeItems();
    std::vector<int> items = DataHelper::VipAddExpItems();
    // The promotion's price may rest on the experience to the next level, which has no meaning
    // without a next level.
    if (!Client().GameModel().VipInfo().NextExpInfo())
        std::erase(items, PromotionShopId);
    return items;
}

void OpenVipItems(bool isExpItem)
{
    OpenDialog<VipAddTimeUI>(isExpItem ? "UI/VipAddExpUI" : "UI/VipAddTimeUI",
                             GameUI::Instance().Owned([isExpItem](VipAddTimeUI& dialog) {
                                 dialog.Show(isExpItem, VipItemsToShow(isExpItem));
                             }));
}

VipAddTimeUI::VipAddTimeUI() : header(this, "header") {}

void VipAddTimeUI::OnCreate()
{
    // Dequeue may hand back a cell that served another row, so the handlers are set anew on each
    // fill. They find their shop id through the cell's Index at the tap.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listShopItems.size()); },
                            .fillRow =
                                [this](int row) {
                                    VipAddTimeCell& cell = table.Dequeue<VipAddTimeCell>();
                                    const int shopId = listShopItems.at(static_cast<std::size_t>(row));
                                    const int itemId = ItemOfShopRow(shopId);
                                    cell.Show(row, itemId, Client().Inventory().GetItemCount(itemId), PriceOf(shopId));
                                    cell.ObjBtnUse.OnClick().Set(Owned([this, &cell] { UseVip(cell); }));
                                    cell.ObjBtnBuy.OnClick().Set(Owned([this, &cell] { BuyVip(cell); }));
                                }});
}

void VipAddTimeUI::Show(bool isExpItem, std::vector<int> items)
{
    isItemExp = isExpItem;
    listShopItems = std::move(items);
    // With both watches reset, the call below draws the new list even if neither version has moved
    // since the last drawing.
    versionVip.Reset();
    versionInventory.Reset();
    OnUIRefresh();
}

void VipAddTimeUI::OnUIRefresh()
{
    const ClientModel& client = Client();
    // Taken before the condition because || would skip this watch whenever the inventory had
    // changed, and the same VIP change would cause another full redraw on the next pass.
    const bool vipChanged = versionVip.Changed(client.GameModel().VipInfo().Version());
    if (versionInventory.Changed(client.Inventory().Version()) || vipChanged)
        Refresh();
    else if (header->IsRunning() && second.Changed(client.ServerNow()))
        header->RefreshTimer(client.GameModel().VipInfo(), client.ServerNow());
}

void VipAddTimeUI::Refresh()
{
    const PackVipInfo& vip = Client().GameModel().VipInfo();
    // The result is ignored on purpose: the call records the second that the header is about to
    // draw, so the timer path does not repeat it.
    second.Changed(Client().ServerNow());
    header->Refresh(vip, Client().ServerNow());
    // No experience can be bought at the top.
    if (isItemExp && vip.Level() >= TopVipLevel)
        return Close();
    table.ReloadData();
}

int VipAddTimeUI::ShopIdOf(const VipAddTimeCell& cell) const
{
    // The cell's Index is the row it was filled for, and that row is the position in the shop
    // list.
    return listShopItems.at(static_cast<std::size_t>(cell.Index));
}

void VipAddTimeUI::OnReply(bool success)
{
    if (success)
        Refresh();
}

void VipAddTimeUI::UseVip(const VipAddTimeCell& cell)
{
    GameFlow::Instance().NET_UseItem(ItemOfShopRow(ShopIdOf(cell)), 1,
                                     Owned([this](const UseItemResponse& reply) { OnReply(reply.Success()); }));
}

void VipAddTimeUI::BuyVip(const VipAddTimeCell& cell)
{
    const int shopId = ShopIdOf(cell);
    // The price is worked out again at the tap, not taken from the cell, so it reflects the
    // experience missing at that moment.
    GameFlow::Instance().NET_BuyShopVipItem(shopId, PriceOf(shopId), Owned(&VipAddTimeUI::OnReply), true);
}

} // namespace velmor
