/*
 * Runs the speed-up dialog on local copies of the finish time and the item stock. Refresh takes
 * both from the model; while a use button is held, the delegate calls change only the copies, and
 * EndUseItem then sends the total and refreshes on the reply. StartUseItem turns autoClose off and
 * Refresh turns it on, which keeps the model from overwriting the copies in between. Buying goes
 * from BuyItem, with a warning if much would be wasted, through ConfirmPurchase to SendSpeedUp.
 */
#include "features/home/buildings/speed_up/SkipTimeItemUI.h"

#include "app/GameFlow.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/text/TextData.h"
#include "features/home/buildings/speed_up/ConfirmSpeedUp.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using TextData::getClientText;

/// Buying an item of which less than this share is needed asks first.
constexpr float WorthwhileShare = 0.7f;

} // namespace

VELMOR_CONTROLLER(SkipTimeItemUI);

void SkipTimeItemUI::OnCreate()
{
    fastUseItemsUI->SetDelegate(*this);
    // The buy handlers capture their row by reference, so they rely on the list keeping its rows
    // in place.
    for (SkipTimeItemRow& row : shopItems) {
        fastUseItemsUI->Attach(row.ButtonUse, row.GetNode());
        row.ButtonBuy.OnClick().Add(Owned([this, &row] { BuyItem(row); }));
    }
}

void SkipTimeItemUI::Show(SpeedUpTarget timerToShorten)
{
    // Must be stored first, since Refresh reads the finish time through it.
    target = std::move(timerToShorten);
    Refresh();
}

void SkipTimeItemUI::Refresh()
{
    const InventoryModel& owned = GameFlow::Instance().Client().Inventory();
    for (const SkipTimeItemRow& row : shopItems)
        inventory[row.ItemId()] = owned.GetItemCount(row.ItemId());
    finishedAt = target.FinishedAt();
    // Set before RefreshTimer, which closes a dialog whose time is up only while this is on.
    autoClose = true;
    RefreshRows();
    RefreshTimer();
}

// While autoClose is off, a finish time that moves in the model is passed over and only the clock
// is redrawn.
void SkipTimeItemUI::OnUIRefresh()
{
    // The price of finishing is taken from the model, so the dialog must not lag behind it.
    if (autoClose && finishedAt != target.FinishedAt())
        Refresh();
    else if (second.Changed(GameFlow::Instance().Client().ServerNow()))
        RefreshTimer();
}

void SkipTimeItemUI::RefreshRows()
{
    for (const SkipTimeItemRow& row : shopItems)
        row.RefreshInfo(GetItemCount(row.ItemId()));
}

void SkipTimeItemUI::RefreshTimer()
{
    const int left = std::max(0, SecondsLeft());
    const std::int64_t free = DataHelper::FreeSkipSeconds(GameFlow::Instance().Client());
    // Both buttons run FinishNow, so this only picks what the player sees; the target's
    // OnFinishNow decides what happens.
    btnFreeSkip.SetActive(left <= free);
    btnSkipNow.SetActive(left >= free);
    timer.SetText(UIHelper::RunningTimer(left));
    costFinish.SetText(StringHelper::FormatNumberDecimal(DataHelper::CashToSkipUpgradeBuilding(left)));
    // During a hold the shown time can reach 0 before the server has agreed. The dialog then stays
    // until the reply's Refresh turns autoClose on again.
    if (left == 0 && autoClose)
        Close();
}

int SkipTimeItemUI::SecondsLeft() const
{
    return static_cast<int>(finishedAt - GameFlow::Instance().Client().ServerNow());
}

void SkipTimeItemUI::BuyItem(const SkipTimeItemRow& row)
{
    if (!CheckConfirmSkip(TimePerItem(row.ItemId())))
        return ConfirmPurchase(row.ShopId);
    const auto nameButtons = [](MessageActionUI& question) {
        question.SetNameActions({getClientText(Text::BuyAnyway)});
        question.SetNameCancel(getClientText(Text::GoBack));
    };
    // Takes the shop id by value, so the answer does not need the row any more.
    const auto buyAnyway = [this, shopId = row.ShopId](MessageActionUI& question, int) {
        question.Release();
        ConfirmPurchase(shopId);
    };
    GameUI::Instance().ShowMessageAction(getClientText(Text::SpeedUp), getClientText(Text::SpeedUpMostlyWasted),
                                         nameButtons, Owned(buyAnyway));
}

// For an item of 3600 seconds the limit is 2520: with 2000 seconds left the player is asked, with
// 3000 the purchase goes on to the price question.
bool SkipTimeItemUI::CheckConfirmSkip(int seconds) const
{
    return static_cast<float>(seconds) * WorthwhileShare > static_cast<float>(SecondsLeft());
}

void SkipTimeItemUI::ConfirmPurchase(int shopId)
{
    // Read once, so that the price in the question is also the price in the request.
    const int cash = ShopInfo::Get(shopId).Cash;
    const auto buy = [this, shopId, cash](Callback<bool> reply) { SendSpeedUp(shopId, cash, 0, 1, reply); };
    ConfirmSpeedUp(cash, Owned(buy), Owned(&SkipTimeItemUI::Refresh));
}

// One request serves both ways to shorten. A purchase passes the shop id and price with item 0 and
// count 1; using owned items passes shop 0 and cash 0 with the item and its count.
void SkipTimeItemUI::SendSpeedUp(int shopId, int cash, int itemId, int count, Callback<bool> onResponse) const
{
    GameFlow::Instance().NET_BuyReduceCooldown(shopId, cash, target.ResearchId, target.CastleId, target.BuildingId,
                                               itemId, count, std::move(onResponse));
}

int SkipTimeItemUI::GetItemCount(int itemId)
{
    return inventory[itemId];
}

// The item's first parameter is its length in seconds, the unit that CheckConfirmSkip compares
// with the time left.
int SkipTimeItemUI::TimePerItem(int itemId)
{
    return ItemInfo::Get(itemId).Params.at(0);
}

// With no time left it returns 0 and leaves autoClose on, so no hold begins.
int SkipTimeItemUI::StartUseItem(const Node& objItem)
{
    if (SecondsLeft() <= 0)
        return 0;
    autoClose = false;
    return objItem.Get<SkipTimeItemRow>().ItemId();
}

// The Refresh in the reply also ends the hold by turning autoClose back on.
void SkipTimeItemUI::EndUseItem(int itemId, int itemCount)
{
    // After a refusal too, which takes back what the hold has shown.
    SendSpeedUp(0, 0, itemId, itemCount, Owned([this](bool) { Refresh(); }));
}

void SkipTimeItemUI::RefreshUsed(int itemId, int itemCount)
{
    // Only the local stock shrinks here. The rows are redrawn because using the last one swaps Use
    // for Buy.
    inventory[itemId] -= itemCount;
    RefreshRows();
}

void SkipTimeItemUI::RefreshShowTime(std::int64_t shownFinish)
{
    // Both the countdown and the price to finish follow this copy, through SecondsLeft.
    finishedAt = shownFinish;
    RefreshTimer();
}

} // namespace velmor
