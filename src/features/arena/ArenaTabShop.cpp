/*
 * Lists the arena's goods in a table of fixed-width rows and sells them through the shared
 * purchase dialog. OnCreate collects pointers to the goods, FillRow gathers each row's bought
 * counts and available resources for display, and a click on a cell leads to Buy. Buy works out
 * how many may still be bought, opens the dialog and sends the order; a successful reply runs
 * Refresh, which updates the coins, the rows and the countdown together.
 */
#include "features/arena/ArenaTabShop.h"

#include "app/GameFlow.h"
#include "data/ids/ResourceType.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/war/ArenaResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/shop/BuyShopItemUI.h"

#include <algorithm>

namespace velmor {

namespace {

// The positions of the fields in a good's Reward, and the length it must have before they may be
// read.
constexpr size_t RewardKind = 0, RewardId = 1, RewardAmount = 2, RewardRowLength = 3;
constexpr int EquipmentReward = 3;
constexpr int Cash = static_cast<int>(ResourceType::Cash);

const ArenaModel& Arena()
{
    return GameFlow::Instance().Client().BattleData().ArenaData();
}

} // namespace

VELMOR_CONTROLLER(ArenaTabShop);

void ArenaTabShop::OnCreate()
{
    for (const ArenaShopInfo& good : ArenaShopInfo::All())
        shopData.push_back(&good);
    // Rounds up so that a part-filled last row is counted. With five cells to a row, 11 goods give
    // (11 + 4) / 5 = 3 rows, 10 give 2 and none give 0.
    m_tableView.SetSource(
        *this,
        {.rowCount =
             [this] { return static_cast<int>((shopData.size() + ArenaShopRow::Cells - 1) / ArenaShopRow::Cells); },
         .fillRow = [this](int row) { FillRow(row); }});
}

void ArenaTabShop::OnShown()
{
    Refresh();
}

void ArenaTabShop::Clean()
{
    shopData.clear();
    loaded = false;
    // Comes after the list is emptied, so the table asks for its row count again and gets 0.
    m_tableView.ReloadData();
}

void ArenaTabShop::OnRefreshUI(UIController&)
{
    // Purchase limits start again with the server's day, so the counts on screen are out of date
    // once it turns.
    if (countdown.DayTurned())
        Refresh();
}

void ArenaTabShop::Refresh()
{
    coins.SetText(StringHelper::FormatNumberDecimal(Client().GameModel().ArenaCoin()));
    // The exchange returns the old flag and sets it: the first call after creation or Clean loads
    // the whole table, and later ones only refresh the rows in view.
    if (std::exchange(loaded, true))
        m_tableView.RefreshVisibleRows();
    else
        m_tableView.ReloadData();
    countdown.Restart();
}

void ArenaTabShop::FillRow(int row)
{
    ArenaShopRow& cells = m_tableView.Dequeue<ArenaShopRow>();
    // The three arrays are members shared by every row, so they are emptied first. With 11 goods,
    // row 2 fills slot 0 from index 10 and stops at 11; without this, slots 1 to 4 would still
    // hold the goods of the row filled before.
    rowShopData.fill(nullptr);
    boughtCountItems.fill(0);
    availableResource.fill(0);
    for (size_t slot = 0; slot < ArenaShopRow::Cells; ++slot) {
        const size_t index = static_cast<size_t>(row) * ArenaShopRow::Cells + slot;
        if (index >= shopData.size())
            break;
        rowShopData[slot] = shopData[index];
        boughtCountItems[slot] = Arena().GetBoughtItemCount(shopData[index]->id);
        availableResource[slot] = Client().GetResourceAvailable(shopData[index]->NeedResType);
    }
    cells.Show(row, rowShopData, boughtCountItems, availableResource);
    // The handler passes the cell itself and Buy reads its ShopId at the click, so it follows
    // whatever good the cell shows by then.
    for (ArenaShopCell& cell : cells.cells)
        cell.ButtonBuy.OnClick().Set(Owned([this, &cell] { Buy(cell); }));
}

void ArenaTabShop::Buy(const ArenaShopCell& shopItem)
{
    // An unknown id or a reward too short for its three fields ends here, before the dialog reads
    // them by position.
    const ArenaShopInfo* good = ArenaShopInfo::Find(shopItem.ShopId);
    if (!good || good->Reward.size() < RewardRowLength)
        return;
    // Max 5 with 3 bought leaves 2; with 6 bought the difference of -1 is raised to 0 and the
    // purchase stops. A Max of 0 means no limit: it passes the check below although remaining is
    // 0, and then gets MaxUnlimited as its amount.
    const int remaining = std::max(0, good->Max - Arena().GetBoughtItemCount(good->id));
    if (good->Max > 0 && remaining < 1)
        return;
    const int maxAmount = good->Max == 0 ? MaxUnlimited : remaining;
    // The callbacks carry the id and look the good up again when they run, instead of holding on
    // to the pointer found above.
    const int shopId = good->id;
    OpenBuyShopItem(GameUI::Instance().Owned([this, shopId, maxAmount](BuyShopItemUI& dialog) {
        const ArenaShopInfo& shown = ArenaShopInfo::Get(shopId);
        dialog.ShowBuyItem(shown.Name, {shown.NeedResQuantity}, 0, shown.Reward[RewardKind], shown.Reward[RewardId],
                           shown.Reward[RewardAmount], shown.NeedResType, maxAmount, &dialog,
                           dialog.Owned([this, shopId](BuyShopItemUI& buying, int count, std::int64_t cost) {
                               const ArenaShopInfo& bought = ArenaShopInfo::Get(shopId);
                               // Only a price in cash is sent, for the server to check against the balance.
                               const int cash = bought.NeedResType == Cash ? static_cast<int>(cost) : 0;
                               GameFlow::Instance().NET_ArenaBuyItem(
                                   shopId, count, cash,
                                   buying.Owned([this, &buying](const ArenaBuyItemResponse& reply) {
                                       // A refused purchase leaves the dialog open and the shop as
                                       // it was. After a success the rewards are shown and the
                                       // shop is refreshed before the dialog closes.
                                       if (!reply.Success())
                                           return;
                                       GameUI::Instance().ShowGiftRewards(reply.Reward);
                                       Refresh();
                                       buying.Close();
                                   }),
                                   true);
                           }));
        if (shown.Reward[RewardKind] == EquipmentReward)
            dialog.ShowBuyEquipment(shown.Reward);
    }));
}

} // namespace velmor
