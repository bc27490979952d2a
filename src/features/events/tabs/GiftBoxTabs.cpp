/*
 * Runs the tabs where purchases earn gifts, and the tab that sells one shop item while its event
 * runs. A gift tab's Refresh has its subclass gather the gifts, reloads the grid, which reads them
 * back through GiftCount and ShowGift, then writes the counts, the countdown and the status from
 * the record. The sale tab draws when it is switched on instead. Both count down through
 * EventEndCountdown and look the record up again for each update.
 */
#include "features/events/tabs/GiftBoxTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/events/tabs/TabRecords.h"
#include "features/shop/OpenShop.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;
using event_tabs::RecordOf;

/// The shop's entry that event 33 sells.
constexpr int EnchantingStone = 58;

} // namespace

VELMOR_CONTROLLER(EventTabDec2017);
VELMOR_CONTROLLER(EventTabSuKienKM);
VELMOR_CONTROLLER(EventTabEnchantSeal);

void EventEndCountdown::Refresh(std::optional<int64_t> expiredAt)
{
    // The expired flag and the noted second stay untouched here, so while the flag is false
    // OnRefreshUI keeps asking and the countdown appears once a record arrives.
    if (!expiredAt)
        return timerGroup.SetActive(false);
    const int64_t now = GameFlow::Instance().Client().ServerNow();
    // The end itself still counts: with end 100 and now 100 the timer is shown with 0 left, and at
    // 101 the flag is set and the group hides.
    isExpired = *expiredAt < now;
    const int64_t left = *expiredAt - static_cast<int32_t>(now);
    timerGroup.SetActive(left >= 0);
    if (left < 0)
        return;
    preSec = FloorToInt(Time::Now());
    timer.SetText(UIHelper::RunningTimer(left));
}

void EventEndCountdown::OnRefreshUI(std::optional<int64_t> expiredAt)
{
    if (!isExpired && FloorToInt(Time::Now()) != preSec)
        Refresh(expiredAt);
}

void GiftBoxEventTab::OnCreate()
{
    // The grid calls these whenever it needs a cell, so the subclass's gift list may change only
    // together with a ReloadData.
    gifts.SetSource(*this, {.rowCount = [this] { return GiftCount(); },
                            .fillRow = [this](int row) { ShowGift(gifts.Dequeue<GiftItemCell>(), row); }});
}

void GiftBoxEventTab::Refresh(int)
{
    RefreshData();
    gifts.ReloadData();
    const GiftCountEventRecord* record = Record();
    const bool claimable = claim.Show(record);
    if (!record) {
        countdown.Refresh(std::nullopt);
        numOfGifts.SetText("");
        return purchasedCash.SetText("");
    }
    // Counts below zero or more opened than earned are the server's slip, not gifts.
    const int total = std::max(record->NumOfGifts(), 0);
    // With 5 earned and 2 opened, 3 are left and the label reads 3/5; with 7 opened the clamp
    // gives 5, so it reads 0/5.
    const int left = total - std::clamp(record->NumOfOpenedGifts(), 0, total);
    numOfGifts.SetText(left < 1 ? Format("0/{0}", total)
                                : Format("{0}/{1}", UIHelper::Colored(Format("{0}", left), TextColor::Green), total));
    purchasedCash.SetText(StringHelper::FormatNumberDecimal(std::max(record->PurchasedCash(), 0)));
    // Must run before the status is chosen, because it sets the flag that IsExpired reads.
    countdown.Refresh(record->ExpiredAt());
    if (!claimable)
        claim.status.SetText(
            TextData::getClientText(countdown.IsExpired() ? Text::EventOver : Text::MilestoneNotReached));
}

std::optional<int64_t> GiftBoxEventTab::ExpiredAt() const
{
    // Looked up afresh: a sync may have replaced the record.
    const GiftCountEventRecord* record = Record();
    return record ? std::optional<int64_t>(record->ExpiredAt()) : std::nullopt;
}

const GiftCountEventRecord* EventTabDec2017::Record() const
{
    return RecordOf<EventDec2017Model>(boundEvent);
}

void EventTabDec2017::RefreshData()
{
    rewards.clear();
    // Rewards with no rows are dropped too, so ShowGift can take the front row, and a gift's place
    // counts only the kept ones.
    if (const EventInfo* info = EventInfo::Find(boundEvent))
        for (const int id : info->Rewards)
            if (Ref<const EventRewardInfo> reward = EventRewardInfo::TryShare(id); reward && !reward->Reward.empty())
                rewards.push_back(std::move(reward));
}

void EventTabDec2017::ShowGift(const GiftItemCell& cell, int gift) const
{
    cell.ShowGift(rewards.at(static_cast<std::size_t>(gift))->Reward.front());
}

const GiftCountEventRecord* EventTabSuKienKM::Record() const
{
    return RecordOf<EventSuKienKMModel>(boundEvent);
}

void EventTabSuKienKM::RefreshData()
{
    rewards = Client().Activity().DynamicEventRewards().Dictionary().Values();
}

void EventTabSuKienKM::ShowGift(const GiftItemCell& cell, int gift) const
{
    cell.ShowGift(rewards.at(static_cast<std::size_t>(gift))->Values());
}

void EventTabEnchantSeal::OnSwitch(bool active)
{
    if (active)
        Draw();
    else
        objtBtnBuy.SetActive(false);
}

void EventTabEnchantSeal::Draw()
{
    const auto* record = RecordOf<EnchantSealModel>(boundEvent);
    const ShopInfo* entry = ShopInfo::Find(EnchantingStone);
    // Values 1 and 2 of the first row go to ShowItem, so the row needs at least three.
    const bool onSale = entry && !entry->Reward.empty() && entry->Reward.front().size() > 2;
    itemCell->SetActive(onSale);
    if (onSale)
        itemCell->ShowItem(entry->Reward.front()[1], entry->Reward.front()[2], false);
    itemCash.SetText(entry ? StringHelper::FormatNumberDecimal(entry->Cash) : std::string());
    // The button needs a running event and an item that can be shown; otherwise the status takes
    // its place.
    const bool active = record && record->IsActive(Client().ServerNow()) && onSale;
    objtBtnBuy.SetActive(active);
    objBtn2.SetActive(false);
    status.SetActive(!active);
    status.SetText(TextData::getClientText(Text::GoldenArmsOver));
    // Once over, the countdown stays as the last refresh left it.
    if (!countdown.IsExpired())
        countdown.Refresh(ExpiredAt());
}

std::optional<int64_t> EventTabEnchantSeal::ExpiredAt() const
{
    const auto* record = RecordOf<EnchantSealModel>(boundEvent);
    return record ? std::optional<int64_t>(record->ExpiredAt()) : std::nullopt;
}

void EventTabEnchantSeal::OnRefreshUI()
{
    countdown.OnRefreshUI(ExpiredAt());
}

void EventTabEnchantSeal::Clean()
{
    objtBtnBuy.SetActive(false);
    // Clears the expired flag; without this Draw would skip the countdown the next time the tab is
    // shown.
    countdown.Clean();
}

void EventTabEnchantSeal::BuyPromotion()
{
    OpenBuyShopEntry(EnchantingStone);
}

} // namespace velmor
