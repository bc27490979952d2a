/*
 * Runs the war shop: shows what the player holds, fills the cells with goods and sells them for
 * resources or cash. A click looks the good up again and opens the quantity dialog, whose answer
 * goes to Buy; a successful order shows the rewards, redraws the shop and closes the dialog. The
 * source is borrowed, so Refresh, the click handlers and Buy test SourceGone before using it. The
 * dialog is handed the shop itself, which is why OnUIRemoved releases it.
 */
#include "features/war/panels/GuildWarShopUI.h"

#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/war/LMCShopInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/requests/war/WarResponses.h"
#include "state/rules/war/WarShopCounters.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/shop/ArenaShopRow.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/war/GuildWarShopDataSource.h"

#include <algorithm>

namespace velmor {
namespace {

// A cash order takes at most this many at once.
constexpr int MaxCashOrder = 10;
// The buy handlers read Reward[0] to Reward[2], so a good with a shorter row is not offered.
constexpr size_t RewardRowLength = 3;

ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

// A negative amount is shown as 0.
std::string Figure(std::int64_t value)
{
    return StringHelper::FormatNumberDecimal(std::max<std::int64_t>(0, value));
}

// Null stands for an id the table lacks as well as for a reward row that is too short. Refresh
// hides such a cell, and the buy handlers ignore it.
const LMCShopInfo* Good(const ArenaShopCell& shopItem)
{
    const LMCShopInfo* info = LMCShopInfo::Find(shopItem.Property<int>("shopId"));
    return info && info->Reward.size() >= RewardRowLength ? info : nullptr;
}

// A Max of 0 or less means no limit. With Max 5, a count of 4 is still open and 5 is reached.
bool LimitReached(const LMCShopInfo& info, int bought)
{
    return info.Max > 0 && bought >= info.Max;
}

} // namespace

VELMOR_CONTROLLER(GuildWarShopUI);

void GuildWarShopUI::OnCreate()
{
    for (ArenaShopCell& cell : shopItems) {
        cell.ButtonBuy.OnClick().Set(Owned([this, &cell] { BuyShopItemLimit(cell); }));
        // The cash button is optional, so a cell may lack it.
        if (cell.ButtonCash)
            cell.ButtonCash->OnClick().Set(Owned([this, &cell] { BuyShopItemCash(cell); }));
    }
}

void GuildWarShopUI::Show(GuildWarShopDataSource& source, Lifetime life)
{
    dataSource = &source;
    sourceLife = std::move(life);
    Refresh();
}

void GuildWarShopUI::OnUIRefresh()
{
    // Before Show there is no source to lose, so the shop stays open.
    if (dataSource && SourceGone())
        Close();
}

void GuildWarShopUI::OnUIRemoved()
{
    // The quantity dialog asks this shop what the player holds.
    if (BuyShopItemUI* open = buying.Get())
        open->Release();
}

// Runs on Show and after each successful order, so that balances, prices and limits follow the new
// counts.
void GuildWarShopUI::Refresh()
{
    if (!dataSource || SourceGone())
        return;
    gold.SetText(Figure(Client().RealGold()));
    food.SetText(Figure(Client().RealFood()));
    cash.SetText(Figure(Client().GameModel().Cash()));
    point.SetText(Figure(dataSource->CongHuan()));
    for (ArenaShopCell& cell : shopItems) {
        const LMCShopInfo* info = Good(cell);
        cell.SetActive(info != nullptr);
        if (info)
            ShowItem(cell, *info);
    }
}

// Cash gives 0 here, since GetAvailableCash answers for it. War merit comes from the source and
// reads as 0 once that has gone.
std::int64_t GuildWarShopUI::Held(int costType) const
{
    switch (costType) {
    case ResourceType::Food:
        return Client().RealFood();
    case ResourceType::Gold:
        return Client().RealGold();
    case ResourceType::WarMerit:
        return dataSource && !SourceGone() ? dataSource->CongHuan() : 0;
    default:
        return 0;
    }
}

std::int64_t GuildWarShopUI::GetAvailableCash(int costType) const
{
    return costType == ResourceType::Cash ? Client().GameModel().Cash() : Held(costType);
}

// Reads `dataSource` without a test; Refresh has made it before calling.
void GuildWarShopUI::ShowItem(ArenaShopCell& shopItem, const LMCShopInfo& info) const
{
    // Purchases by resource and by cash are counted apart. Each count sets the price on its own
    // ladder, and only the resource count is held against Max.
    const int resBought = DataHelper::GetBoughtItemResCount(info.id, dataSource->ResBoughtItems());
    const int cashBought = DataHelper::GetBoughtItemCashCount(info.id, dataSource->CashBoughtItems());
    const bool reached = LimitReached(info, resBought);
    std::string limit;
    if (info.Max > 0)
        limit = Format(TextData::getClientText(Text::WarShopBoughtLimit),
                       (reached ? TextColor::LimitReached : TextColor::Gain).Digits(), resBought, info.Max);
    std::optional<std::int64_t> cashPrice;
    // An empty ladder leaves the price unset, which is distinct from a price of 0.
    if (!info.CashPrice.empty())
        cashPrice = DataHelper::WarLadderPrice(info.CashPrice, cashBought);
    shopItem.Show({.ShopId = info.id,
                   .Name = info.Name,
                   .Description = info.Des,
                   .Reward = info.Reward,
                   .Limit = std::move(limit),
                   .CostType = info.NeedResType,
                   .Cost = DataHelper::WarLadderPrice(info.NeedResQuantity, resBought),
                   .Available = Held(info.NeedResType),
                   .SoldOut = reached,
                   .CashPrice = cashPrice});
}

void GuildWarShopUI::BuyShopItemLimit(const ArenaShopCell& shopItem)
{
    const LMCShopInfo* info = Good(shopItem);
    if (!info || !dataSource || SourceGone() || info->NeedResQuantity.empty())
        return;
    // Counted again at the click, since the cell shows the count of the last Refresh.
    const int bought = DataHelper::GetBoughtItemResCount(info->id, dataSource->ResBoughtItems());
    // Turning a reached limit away here keeps Max - bought at 1 or more for a limited good: Max 5
    // with 3 bought leaves 2. Only an unlimited good needs the lift below: Max 0 with 3 bought
    // gives -3, raised to 1.
    if (LimitReached(*info, bought))
        return;
    // An unlimited good sells one per order.
    const int remainCount = std::max(1, info->Max - bought);
    // The callbacks run later, so they capture the id and look the good up again instead of
    // holding the row's pointer.
    const int shopId = info->id;
    OpenBuyShopItem(Owned([this, shopId, bought, remainCount](BuyShopItemUI& dialog) {
        const LMCShopInfo& good = LMCShopInfo::Get(shopId);
        // Remembered so that OnUIRemoved can reach the dialog.
        buying = dialog;
        dialog.ShowBuyItem(good.Name, good.NeedResQuantity, DataHelper::WarLadderStart(good.NeedResQuantity, bought),
                           good.Reward[0], good.Reward[1], good.Reward[2], good.NeedResType, remainCount, this,
                           dialog.Owned([this, shopId](BuyShopItemUI& dialog, int count, std::int64_t cost) {
                               const LMCShopInfo& paid = LMCShopInfo::Get(shopId);
                               // A cost of 0 needs no balance. When the check fails no order is
                               // sent, and the dialog is not closed here.
                               if (cost > 0 && !CheckBalance(paid.NeedResType, cost))
                                   return;
                               // An order paid in resources passes 0 as its cash amount.
                               Buy(shopId, count, 0, dialog);
                           }));
    }));
}

bool GuildWarShopUI::CheckBalance(int costType, std::int64_t cost) const
{
    switch (costType) {
    case ResourceType::Gold:
        return UIHelper::CheckRequireGold(cost, Held(costType));
    case ResourceType::Food:
        return UIHelper::CheckRequireFood(cost, Held(costType));
    case ResourceType::WarMerit: {
        const ResourceTypeInfo* merit = ResourceTypeInfo::Find(ResourceType::WarMerit);
        return UIHelper::CheckRequireResources(cost, Held(costType),
                                               merit ? merit->Name : std::string(UIHelper::UnknownMark));
    }
    // Types not listed above pass without a check here.
    default:
        return true;
    }
}

// Follows the same path as BuyShopItemLimit, but with the cash ladder and cash count. Max is not
// consulted; each order is capped at MaxCashOrder instead.
void GuildWarShopUI::BuyShopItemCash(const ArenaShopCell& shopItem)
{
    const LMCShopInfo* info = Good(shopItem);
    if (!info || !dataSource || SourceGone() || info->CashPrice.empty())
        return;
    const int bought = DataHelper::GetBoughtItemCashCount(info->id, dataSource->CashBoughtItems());
    const int shopId = info->id;
    OpenBuyShopItem(Owned([this, shopId, bought](BuyShopItemUI& dialog) {
        const LMCShopInfo& good = LMCShopInfo::Get(shopId);
        buying = dialog;
        dialog.ShowBuyItem(good.Name, good.CashPrice, DataHelper::WarLadderStart(good.CashPrice, bought),
                           good.Reward[0], good.Reward[1], good.Reward[2], ResourceType::Cash, MaxCashOrder, this,
                           dialog.Owned([this, shopId](BuyShopItemUI& dialog, int count, std::int64_t cost) {
                               // The cost has 64 bits and Buy takes an int, so it is capped before
                               // the cast: 3000000000 becomes 2147483647 instead of wrapping.
                               Buy(shopId, count, static_cast<int>(std::min<std::int64_t>(cost, INT32_MAX)), dialog);
                           }));
    }));
}

void GuildWarShopUI::Buy(int shopId, int count, int cashPaid, BuyShopItemUI& dialog)
{
    // Tested again, since the source may have ended while the dialog was open.
    if (!dataSource || SourceGone())
        return;
    // Bound to the dialog through its Owned, because the callback uses the dialog by reference.
    dataSource->BuyItem(shopId, count, cashPaid, dialog.Owned([this, &dialog](const BuyLMCItemResponse& reply) {
        // After a failed order the dialog stays open and the shop is not redrawn.
        if (!reply.Success())
            return;
        GameUI::Instance().ShowGiftRewards(reply.Reward);
        Refresh();
        dialog.Close();
    }));
}

} // namespace velmor
