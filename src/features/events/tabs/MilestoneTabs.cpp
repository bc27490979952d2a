/*
 * Shows purchase milestones with their rewards and marks, and a claim control or a status. For the
 * three-milestone events, EventTabLoanTheAH::Refresh fetches the record, lets the subclass fill
 * the cells that follow the record's step, marks the cells, then sets the status and the
 * countdown. Cells that never change are filled once in OnCreate. EventTab3004 works alike with
 * four fixed cells and no countdown. A cell must get its reward before its mark, since the mark
 * depends on whether the reward was found.
 */
#include "features/events/tabs/MilestoneTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/events/tabs/TabRecords.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/MilestoneEvents.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;

/// The step of a record whose rewards change with it; 0 for one without steps.
int SequenceOf(const MilestoneEventRecord& record)
{
    // A record of any other class gives 0, which the callers turn into reward id 0 instead of a
    // place in the list.
    if (const auto* stepped = dynamic_cast<const EventLoanTheAHModel*>(&record))
        return stepped->Sequence();
    if (const auto* stepped = dynamic_cast<const EventHotSummerData*>(&record))
        return stepped->Sequence();
    return 0;
}

/// The event-reward id at that place of the event's list; 0 outside it.
int EventRewardAt(int eventId, int index)
{
    const EventInfo* info = EventInfo::Find(eventId);
    return info && index >= 0 && index < static_cast<int>(info->Rewards.size())
               ? info->Rewards[static_cast<std::size_t>(index)]
               : 0;
}

const MilestoneEventRecord* RecordOf(int eventId)
{
    return dynamic_cast<const MilestoneEventRecord*>(Client().Activity().FindEventStatus(eventId));
}

} // namespace

VELMOR_CONTROLLER(EventTabLoanTheAH);
VELMOR_CONTROLLER(EventTabTaiNgo);
VELMOR_CONTROLLER(EventTabHotSummer);
VELMOR_CONTROLLER(EventTabTrungThu);
VELMOR_CONTROLLER(EventTabSeal);
VELMOR_CONTROLLER(EventTabNov2017);
VELMOR_CONTROLLER(EventTab3004);

template <class Cell>
MilestoneRewardCell<Cell>::MilestoneRewardCell(Controller* owner, std::string_view id)
    : cells(owner, Format("{0}.cells", id)), objRewardTaken(owner, Format("{0}.objRewardTaken", id)),
      takenStatus(owner, Format("{0}.takenStatus", id))
{
}

template <class Cell>
void MilestoneRewardCell<Cell>::ShowReward(int eventRewardId) const
{
    // A cell refilled with a longer reward shows its slots again; an unknown reward shows none.
    const EventRewardInfo* reward = EventRewardInfo::Find(eventRewardId);
    const std::size_t rows = reward ? reward->Reward.size() : 0;
    shown = rows > 0;
    // ShowTaken may not follow, as when no record has come, so an old mark is taken down here.
    if (!shown)
        objRewardTaken.SetActive(false);
    for (int slot = 0; slot < cells.Count(); ++slot) {
        const auto row = static_cast<std::size_t>(slot);
        cells[slot].SetActive(row < rows);
        if (row >= rows)
            continue;
        // This cell type takes two plain values from the row, with 0 for one that the row is too
        // short to have; the other takes the whole row.
        if constexpr (std::is_same_v<Cell, InventoryItemCell>) {
            const auto& values = reward->Reward[row];
            cells[slot].ShowItem(values.size() > 1 ? values[1] : 0, values.size() > 2 ? values[2] : 0, false);
        } else {
            cells[slot].ShowGift(reward->Reward[row]);
        }
    }
}

template <class Cell>
void MilestoneRewardCell<Cell>::ShowTaken(bool canGet, bool taken) const
{
    // The callers pass canGet as true for taken rewards too, so the mark stays up after the claim
    // and only its text changes.
    objRewardTaken.SetActive(canGet && shown);
    if (canGet)
        takenStatus.SetText(TextData::getClientText(taken ? Text::MilestoneClaimed : Text::MilestoneClaimable));
}

// The template's bodies are in this file, so a cell type used from another file needs its line
// here to link.
template class MilestoneRewardCell<GiftItemCell>;
template class MilestoneRewardCell<InventoryItemCell>;

void EventTabLoanTheAH::OnCreate()
{
    // With a first fixed cell of 1, the ids at places 0 and 1 fill cells 1 and 2, and cell 0 is
    // left to the step; surplus ids are ignored.
    for (std::size_t id = 0; id < rewardIds.size() && FirstFixedCell() + id < rewards.size(); ++id)
        rewards[FirstFixedCell() + id].ShowReward(rewardIds[id]);
}

const MilestoneEventRecord* EventTabLoanTheAH::RefreshData()
{
    return RecordOf(boundEvent);
}

void EventTabLoanTheAH::ShowSteppedRewards(const MilestoneEventRecord& record)
{
    // Each step owns three places in the event's list: step 2 reads 3, 4 and 5, while step 9 is
    // capped to 6 and reads 15, 16 and 17.
    const int step = std::min(SequenceOf(record), MAX_SEQUENCE_REWARD);
    for (int cell = 0; cell < static_cast<int>(rewards.size()); ++cell)
        rewards[static_cast<std::size_t>(cell)].ShowReward(step < 1 ? 0
                                                                    : EventRewardAt(boundEvent, 3 * (step - 1) + cell));
}

void EventTabLoanTheAH::Refresh(int)
{
    const MilestoneEventRecord* record = RefreshData();
    // Without its record the tab has nothing to claim, no status and no countdown.
    claim.Show(record);
    timerGroup.SetActive(record && record->ExpiredAt() >= Client().ServerNow());
    if (!record)
        return purchasedCash.SetText("");
    ShowSteppedRewards(*record);
    purchasedCash.SetText(StringHelper::FormatNumberDecimal(std::max(record->PurchaseCount(), 0)));
    for (int milestone = 1; milestone <= 3; ++milestone) {
        const bool taken = record->IsGotMilestone(milestone);
        rewards[static_cast<std::size_t>(milestone - 1)].ShowTaken(record->CanGetMilestone(milestone) || taken, taken);
    }
    isExpired = record->ExpiredAt() < Client().ServerNow();
    isRewardTaken = record->IsGot3();
    // Taken rewards outrank the end, and the end outranks a milestone not reached, so a player who
    // has claimed everything is not told that the event is over.
    if (!record->CanGetReward())
        claim.status.SetText(TextData::getClientText(isRewardTaken ? TakenRewardsMsg()
                                                     : isExpired   ? Text::EventOver
                                                                   : Text::MilestoneNotReached));
    if (!isExpired)
        RefreshTimer();
}

void EventTabLoanTheAH::RefreshTimer()
{
    // The record is looked up afresh: a sync may have replaced it.
    const MilestoneEventRecord* record = RecordOf(boundEvent);
    if (!record)
        return timerGroup.SetActive(false);
    const int64_t now = Client().ServerNow();
    isExpired = record->ExpiredAt() < now;
    isRewardTaken = record->IsGot3();
    const int64_t left = static_cast<int64_t>(record->ExpiredAt()) - static_cast<int32_t>(now);
    timerGroup.SetActive(left >= 0);
    if (left < 0)
        return;
    preSec = FloorToInt(Time::Now());
    timer.SetText(UIHelper::RunningTimer5(left));
}

void EventTabLoanTheAH::OnRefreshUI()
{
    if (!isExpired && FloorToInt(Time::Now()) != preSec)
        RefreshTimer();
}

void EventTabLoanTheAH::Clean()
{
    // Refresh returns before setting these when there is no record, so an earlier event's end
    // would otherwise keep OnRefreshUI from looking for one.
    isExpired = false;
    isRewardTaken = false;
}

void EventTabHotSummer::ShowSteppedRewards(const MilestoneEventRecord& record)
{
    const int step = SequenceOf(record);
    // Places 0 to 2 are passed over: step 1 reads place 3, step 2 place 4. The addition saturates,
    // so a huge step lands outside the list and gives 0 instead of overflowing.
    rewards[2].ShowReward(step < 1 ? 0 : EventRewardAt(boundEvent, SaturatingAdd(step, 2)));
}

void EventTabTrungThu::ShowSteppedRewards(const MilestoneEventRecord& record)
{
    const int step = SequenceOf(record);
    // Step 1 reads place 1, so place 0 is not used here.
    rewards[0].ShowReward(step < 1 ? 0 : EventRewardAt(boundEvent, step));
}

void EventTab3004::OnCreate()
{
    // The loop runs over the cells, so this list needs an id for each of them.
    constexpr int FixedRewards[] = {60, 61, 62, 63};
    for (std::size_t cell = 0; cell < rewards.size(); ++cell)
        rewards[cell].ShowReward(FixedRewards[cell]);
}

void EventTab3004::Refresh(int)
{
    const MilestoneEventRecord* record = RecordOf(boundEvent);
    claim.Show(record);
    if (!record)
        return purchasedCash.SetText("");
    purchasedCash.SetText(
        Format(TextData::getClientText(Text::BannerDayPurchased), std::max(record->PurchaseCount(), 0)));
    for (int milestone = 1; milestone <= 4; ++milestone) {
        const bool taken = record->IsGotMilestone(milestone);
        // Milestones count from 1 and cells from 0, so milestone 4 marks cell 3.
        rewards[static_cast<std::size_t>(milestone - 1)].ShowTaken(record->CanGetMilestone(milestone) || taken, taken);
    }
    if (!record->CanGetReward())
        claim.status.SetText(
            TextData::getClientText(record->IsGot4() ? Text::EventRewardsTaken : Text::BannerDayNextMilestone));
}

} // namespace velmor
