/*
 * Draws the event tabs tied to purchases: what can be won, how far the player's purchases have
 * come and whether a reward can be claimed. OnCreate fills the gift cells from fixed rows of the
 * reward tables, and Refresh then reads the event's record to set the counts, the claim button and
 * the status text. Two tabs also run a countdown: Refresh starts it, and OnRefreshUI rewrites it
 * when the whole second changes, until the event is over. Gear among the rewards can be opened in
 * a preview found from the same table rows.
 */
#include "features/events/tabs/PurchaseTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/events/tabs/TabRecords.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/CounterEvents.h"
#include "state/models/events/FlagEvents.h"
#include "state/models/events/GiftCountEvents.h"
#include "state/models/events/MilestoneEvents.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;
using event_tabs::RecordOf;
using event_tabs::Said;

/// The fixed rewards of the purchase events.
enum FixedReward {
    FirstTopUp = 23,
    MonthlyChest = 48,
    DailyFirst = 49,
    DailySecond = 50,
    GoldenStep1 = 51,
    GoldenStep2 = 52,
    GoldenStep3 = 53,
};

const RewardRows& RowsOf(int eventRewardId)
{
    // Callers keep a reference to the result, so the empty answer has to outlive the call; a local
    // one would dangle. An unknown reward thus reads as one with no rows.
    static const RewardRows none;
    const EventRewardInfo* reward = EventRewardInfo::Find(eventRewardId);
    return reward ? reward->Reward : none;
}

/// A row of {kind, id, amount} from the first three numbers of a longer one.
IntArray FirstThree(const IntArray& row)
{
    // The minimum keeps a short row from being read past its end: {4, 7, 3, 10, 2} becomes {4, 7,
    // 3}, while {4, 7} stays as it is.
    return {row.begin(), row.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(row.size(), 3))};
}

/// Fills the template's copies with the rows, one each; rows beyond what it can hold are left out.
void ShowRows(Template<GiftItemCell>& cells, const RewardRows& rows, bool firstThree = false)
{
    cells.Resize(static_cast<int>(rows.size()));
    for (std::size_t row = 0; row < rows.size(); ++row)
        cells[static_cast<int>(row)].ShowGift(firstThree ? FirstThree(rows[row]) : rows[row]);
}

/// Fills a fixed list of cells; rows beyond the cells are skipped.
void ShowRows(const List<GiftItemCell>& cells, const RewardRows& rows)
{
    for (int cell = 0; cell < cells.Count(); ++cell) {
        const auto row = static_cast<std::size_t>(cell);
        // Cells without a row are hidden: with 2 rows and 4 cells, cells 2 and 3 go. The second
        // test keeps them from reading past the rows.
        cells[cell].SetActive(row < rows.size());
        if (row < rows.size())
            cells[cell].ShowGift(rows[row]);
    }
}

/// Row `idx` of an event reward, when it is a piece.
void ShowPieceOfRow(int eventRewardId, int idx)
{
    const RewardRows& rows = RowsOf(eventRewardId);
    // The index comes from a button's place in the layout, which may have more buttons than the
    // table has rows, so it is checked before use. A row that yields no piece opens nothing.
    if (idx >= 0 && static_cast<std::size_t>(idx) < rows.size())
        if (const std::optional<EquipmentPreview> piece = PieceOfReward(rows[static_cast<std::size_t>(idx)]))
            OpenPieceOverview(*piece);
}

/// The paid packs still to take; a server's counts that cross or run below zero show none.
int64_t PacksLeft(const EventBaoNgocHangNgayData& record)
{
    // With 5 packs paid for and 2 taken, 3 are left; with 1 and 3 the difference of -2 becomes 0.
    // The first count is widened before the subtraction, so the result is worked out in 64 bits.
    return std::max<int64_t>(0, static_cast<int64_t>(record.PurchaseNum()) - record.PurchasGot());
}

} // namespace

VELMOR_CONTROLLER(EventTabPayment);
VELMOR_CONTROLLER(EventTabPaidRewardMonth);
VELMOR_CONTROLLER(EventTabDailyPurchase);
VELMOR_CONTROLLER(EventTabHeroSpecialEquip);
VELMOR_CONTROLLER(EventTabDailyGem);
VELMOR_CONTROLLER(MonthlyPurchaseChestInfoUI);

// Sorts the gift's rows by kind into the gear cell and the three resource labels. A label whose
// resource has no row keeps the text it had.
void EventTabPayment::OnCreate()
{
    equipCell->OnClick().Add(Owned([this] { ShowOverviewEquip(); }));
    for (const IntArray& row : RowsOf(FirstTopUp)) {
        // The branches below read up to row[2], so shorter rows are passed over.
        if (row.size() < 3)
            continue;
        // A gear row is {kind, id, quality, level, star}, with quality before level, and needs all
        // five numbers. With id 7, {kind, 7, 3, 10, 2} is shown as level 10, quality 3, star 2.
        if (row[0] == static_cast<int>(RewardKind::Equipment) && row.size() >= 5)
            equipCell->ShowEquipmentOverview({.EquipId = row[1], .Level = row[3], .Quality = row[2], .Star = row[4]});
        else if (row[0] == static_cast<int>(RewardKind::Resource) && row[1] == ResourceType::Food)
            food.SetText(StringHelper::FormatNumber(row[2]));
        else if (row[0] == static_cast<int>(RewardKind::Resource) && row[1] == ResourceType::Peasant)
            peasant.SetText(StringHelper::FormatNumber(row[2]));
        else if (row[0] == static_cast<int>(RewardKind::Resource) && row[1] == ResourceType::Gold)
            gold.SetText(StringHelper::FormatNumber(row[2]));
    }
}

void EventTabPayment::ShowOverviewEquip() const
{
    for (const IntArray& row : RowsOf(FirstTopUp))
        if (const std::optional<EquipmentPreview> piece = PieceOfReward(row))
            return OpenPieceOverview(*piece);
}

// With a record, one of three things shows: the button when the gift can be claimed, the status
// text when it is taken or the event is over, and otherwise the countdown. Without a record all
// three are hidden. The flags are kept in members because OnRefreshUI reads them between
// refreshes.
void EventTabPayment::Refresh(int)
{
    const auto* record = RecordOf<EventNapCardLan1Data>(boundEvent);
    claimable = record && record->CanGetReward();
    btnReceive.SetActive(claimable);
    const int64_t now = Client().ServerNow();
    isExpired = record && record->ExpiredAt() < now;
    isRewardTaken = record && record->TotalCount() != 0;
    timerGroup.SetActive(record && !claimable && !isExpired && !isRewardTaken);
    receiveStatus.SetActive(record && !claimable && (isExpired || isRewardTaken));
    if (!record || claimable)
        return;
    // A taken gift outranks the end of the event, so a player who has it is not told merely that
    // the event is over.
    if (isExpired || isRewardTaken)
        receiveStatus.SetText(Said(isRewardTaken ? Text::MilestonesAllTaken : Text::EventOver));
    else
        RefreshTimer();
}

void EventTabPayment::RefreshTimer()
{
    const auto* record = RecordOf<EventNapCardLan1Data>(boundEvent);
    if (!record)
        return;
    const int64_t now = Client().ServerNow();
    // The flags are worked out again here, because the event can end between two calls of Refresh.
    // Once isExpired turns true, OnRefreshUI stops calling this method.
    isExpired = record->ExpiredAt() < now;
    isRewardTaken = record->TotalCount() != 0;
    const int64_t left = static_cast<int64_t>(record->ExpiredAt()) - static_cast<int32_t>(now);
    // Zero seconds left still counts as running, which matches the strict comparison for
    // isExpired: an event ending at 1000 shows 0 at 1000 and hides the timer at 1001.
    if (left < 0)
        return timerGroup.SetActive(false);
    preSec = FloorToInt(Time::Now());
    timer.SetText(UIHelper::RunningTimer5(left));
}

void EventTabPayment::OnRefreshUI()
{
    // The countdown runs only while the gift is neither claimable, taken nor expired, and at most
    // one write is made for a whole second.
    if (!claimable && !isExpired && !isRewardTaken && FloorToInt(Time::Now()) != preSec)
        RefreshTimer();
}

void EventTabPayment::Clean()
{
    isExpired = false;
    isRewardTaken = false;
}

void EventTabPaidRewardMonth::OnCreate()
{
    ShowRows(itemCells, RowsOf(MonthlyChest));
}

void EventTabPaidRewardMonth::Refresh(int)
{
    const auto* record = RecordOf<EventQuaNapThangData>(boundEvent);
    remainDays.SetText(record ? Format(Said(Text::MonthlyChestDaysLeft), std::max(record->RemainDay(), 0)) : "");
    const bool claimable = claim.Show(record);
    // The status text is needed only when there is a record but nothing to claim; it then tells a
    // chest already taken from one not yet reached.
    if (record && !claimable)
        claim.status.SetText(Said(record->IsGot() ? Text::EventRewardsTaken : Text::MonthlyChestNotReached));
}

void EventTabPaidRewardMonth::ShowChestInfo()
{
    OpenDialog<MonthlyPurchaseChestInfoUI>("UI/MonthlyPurchaseChestInfoUI");
}

void EventTabDailyPurchase::OnCreate()
{
    const RewardRows& first = RowsOf(DailyFirst);
    // The first reward has a single cell, so only its first row is shown. The cell is hidden for
    // an empty table, where front() would be undefined.
    cellPurchase1->SetActive(!first.empty());
    if (!first.empty())
        cellPurchase1->ShowGift(FirstThree(first.front()));
    ShowRows(listCellPurchase2, RowsOf(DailySecond), true);
}

void EventTabDailyPurchase::Refresh(int)
{
    const auto* record = RecordOf<EventQuaNapNgayData>(boundEvent);
    statusEvent.SetText(record ? Format(Said(Text::BannerDayPurchased), std::max(record->PurchasedCash(), 0))
                               : std::string());
    const bool claimable = claim.Show(record);
    if (record && !claimable)
        claim.status.SetText(
            Said(record->IsGot1() && record->IsGot2() ? Text::MilestonesAllTaken : Text::DailyPurchaseNext));
}

void EventTabHeroSpecialEquip::OnCreate()
{
    ShowRows(rewardPurchase1, RowsOf(GoldenStep1));
    ShowRows(rewardPurchase2, RowsOf(GoldenStep2));
    ShowRows(rewardPurchase3, RowsOf(GoldenStep3));
    // Ties each preview button to the row with its own index, the same index that ShowRows used
    // for the cell. The handlers run after this method has returned, so they hold the method
    // pointer and the index by value; a reference to idx would dangle.
    const auto wire = [this](const List<Button>& previews, void (EventTabHeroSpecialEquip::*show)(int) const) {
        for (int idx = 0; idx < previews.Count(); ++idx)
            previews[idx].OnClick().Add(Owned([this, show, idx] { (this->*show)(idx); }));
    };
    wire(previews1, &EventTabHeroSpecialEquip::ShowOverviewEquip1);
    wire(previews2, &EventTabHeroSpecialEquip::ShowOverviewEquip2);
    wire(previews3, &EventTabHeroSpecialEquip::ShowOverviewEquip3);
}

void EventTabHeroSpecialEquip::ShowOverviewEquip1(int idx) const
{
    ShowPieceOfRow(GoldenStep1, idx);
}

void EventTabHeroSpecialEquip::ShowOverviewEquip2(int idx) const
{
    ShowPieceOfRow(GoldenStep2, idx);
}

void EventTabHeroSpecialEquip::ShowOverviewEquip3(int idx) const
{
    ShowPieceOfRow(GoldenStep3, idx);
}

void EventTabHeroSpecialEquip::Refresh(int)
{
    const auto* record = RecordOf<EventGoldenClothesData>(boundEvent);
    statusEvent.SetText(record ? StringHelper::FormatNumberDecimal(std::max(record->ValidPurchaseCount(), 0)) : "");
    const bool claimable = claim.Show(record);
    // All three steps must be taken for the closing text; with steps 1 and 2 taken and 3 open, the
    // player is still pointed to the next purchase.
    if (record && !claimable)
        claim.status.SetText(Said(record->IsGot1() && record->IsGot2() && record->IsGot3() ? Text::MilestonesAllTaken
                                                                                           : Text::DailyPurchaseNext));
    objGot1.SetActive(record && record->IsGot1());
    objGot2.SetActive(record && record->IsGot2());
    objGot3.SetActive(record && record->IsGot3());
    // Run on each refresh, so that a changed end time restarts a countdown that had stopped.
    RefreshTimer();
}

void EventTabHeroSpecialEquip::RefreshTimer()
{
    const auto* record = RecordOf<EventGoldenClothesData>(boundEvent);
    if (!record) {
        // Clearing the flag stops OnRefreshUI from coming back here until Refresh runs again.
        runningTimer = false;
        return expireTimer.SetText("");
    }
    const int64_t left = static_cast<int64_t>(record->ExpiredAt()) - static_cast<int32_t>(Client().ServerNow());
    // At 0 seconds left the timer still runs; at -1 the closing text replaces it and the cleared
    // flag ends the updates.
    runningTimer = left >= 0;
    preSec = FloorToInt(Time::Now());
    expireTimer.SetText(runningTimer ? UIHelper::RunningTimer5(left) : Said(Text::GoldenArmsOver));
}

void EventTabHeroSpecialEquip::OnRefreshUI()
{
    if (runningTimer && FloorToInt(Time::Now()) != preSec)
        RefreshTimer();
}

void EventTabDailyGem::Refresh(int)
{
    const auto* record = RecordOf<EventBaoNgocHangNgayData>(boundEvent);
    statusEvent.SetText(record ? Format(Said(Text::BannerDayPurchased), std::max(record->PurchaseCash(), 0))
                               : std::string());
    // Shows the packs still to take beside the number bought, both kept from going below zero: 5
    // bought and 2 taken gives 3 and 5.
    numPurchases.SetText(record
                             ? Format(Said(Text::DailyGemPacks), PacksLeft(*record), std::max(record->PurchaseNum(), 0))
                             : std::string());
    const bool claimable = claim.Show(record);
    if (record && !claimable)
        claim.status.SetText(Said(Text::DailyGemNone));
}

} // namespace velmor
