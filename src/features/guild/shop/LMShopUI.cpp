/*
 * Shows the guild shop and carries a purchase from the clicked cell to the server and back.
 * OnCreate sorts the goods once; FillRow then cuts that list into table rows, adding today's
 * bought counts and the coins held. A click leads to ShowBuyItem, which opens the purchase dialog
 * with what is left of the daily limit. A successful reply shows the rewards, refreshes the shop
 * and closes the dialog.
 */
#include "features/guild/shop/LMShopUI.h"

#include "app/GameFlow.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/LMShopInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/requests/guild/GuildResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/shop/BuyShopItemUI.h"

#include <algorithm>

namespace velmor {
namespace {

constexpr int GuildCoin = static_cast<int>(ResourceType::GuildCoin);
constexpr int RewardRowLength = 3;

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(LMShopUI);

void LMShopUI::OnCreate()
{
    for (const LMShopInfo& good : LMShopInfo::All())
        shopData.push_back(&good);
    // The sort is stable, so goods of equal priority keep the order of the table.
    std::ranges::stable_sort(shopData, {}, &LMShopInfo::Priority);
    table.SetSource(
        *this,
        {.rowCount =
             [this] { return static_cast<int>((shopData.size() + ArenaShopRow::Cells - 1) / ArenaShopRow::Cells); },
         .fillRow = [this](int row) { FillRow(row); }});
}

void LMShopUI::Show()
{
    Refresh();
}

void LMShopUI::OnUIRefresh()
{
    if (!Client().CommunicationData().HasGuild())
        return Close();
    // Bought counts belong to a day, so the rows are drawn again when it turns.
    if (countdown.DayTurned())
        Refresh();
}

void LMShopUI::Refresh()
{
    coins.SetText(StringHelper::FormatNumberDecimal(Client().GetResourceAvailable(GuildCoin)));
    // The list of goods is fixed after OnCreate, so the full load is needed only once; later
    // refreshes change just the counts and coins in the visible rows.
    if (std::exchange(loaded, true))
        table.RefreshVisibleRows();
    else
        table.ReloadData();
    countdown.Restart();
}

void LMShopUI::FillRow(int row)
{
    ArenaShopRow& cells = table.Dequeue<ArenaShopRow>();
    // These arrays are shared by all rows. Without the clearing, a short last row would show goods
    // left over from the row filled before it.
    rowShopData.fill(nullptr);
    boughtCountItems.fill(0);
    availableResource.fill(0);
    const std::int64_t held = Client().GetResourceAvailable(GuildCoin);
    for (size_t slot = 0; slot < ArenaShopRow::Cells; ++slot) {
        const size_t index = static_cast<size_t>(row) * ArenaShopRow::Cells + slot;
        if (index >= shopData.size())
            break;
        rowShopData[slot] = shopData[index];
        boughtCountItems[slot] = Client().CommunicationData().GetDailyBoughtLMItem(shopData[index]->id);
        availableResource[slot] = held;
    }
    cells.Show(row, rowShopData, boughtCountItems, availableResource);
    // The handler looks at the cell's ShopId when clicked, so it follows whatever good the cell
    // shows by then.
    for (ArenaShopCell& cell : cells.cells)
        cell.ButtonBuy.OnClick().Set(Owned([this, &cell] { ShowBuyItem(cell); }));
}

int LMShopUI::Remaining(const LMShopInfo& good) const
{
    // Never below 0: a limit of 5 with 3 bought leaves 2, and with 7 bought leaves 0. ShowBuyItem
    // relies on this when it compares with 0.
    return std::max(0, good.DailyLimit - Client().CommunicationData().GetDailyBoughtLMItem(good.id));
}

void LMShopUI::ShowBuyItem(const ArenaShopCell& shopItem)
{
    const LMShopInfo* good = LMShopInfo::Find(shopItem.ShopId);
    // A limit of 0 leaves nothing to buy, as does a limit used up today.
    if (!good || good->Reward.size() < RewardRowLength)
        return;
    const int remain = Remaining(*good);
    if (remain == 0)
        return;
    // The callbacks carry the id and look the good up again, rather than holding the cell, which
    // may show another good by then.
    const int shopId = good->id;
    OpenBuyShopItem(GameUI::Instance().Owned([this, shopId, remain](BuyShopItemUI& dialog) {
        const LMShopInfo& shown = LMShopInfo::Get(shopId);
        dialog.ShowBuyItem(TextData::getClientText(shown.Name), {shown.NeedXu}, 0, shown.Reward[0], shown.Reward[1],
                           shown.Reward[2], GuildCoin, remain, nullptr,
                           dialog.Owned([this, shopId](BuyShopItemUI& buying, int count, std::int64_t) {
                               GameFlow::Instance().NET_LMBuyShop(
                                   shopId, count, buying.Owned([this, &buying](const ShoppingResponse& reply) {
                                       // A refused purchase leaves the dialog open and the shop as
                                       // it was.
                                       if (!reply.Success())
                                           return;
                                       GameUI::Instance().ShowGiftRewards(reply.Reward);
                                       Refresh();
                                       buying.Close();
                                   }));
                           }));
    }));
}

} // namespace velmor
