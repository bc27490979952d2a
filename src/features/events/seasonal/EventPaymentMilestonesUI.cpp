/*
 * Lists the payment milestones by the cash they need and shows the reward of the chosen one. Show
 * rebuilds eventIds, and from then on a row number is an index into that sorted list, whereas
 * statuses and rewards are found by milestone id. selectedEventIdx holds the chosen row across
 * openings; RefreshShowEvent brings it into range and draws the detail panel. A successful claim
 * redraws the visible rows and the panel before the reward is shown.
 */
#include "features/events/seasonal/EventPaymentMilestonesUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/events/PayMilestoneEventInfo.h"
#include "data/text/TextData.h"
#include "features/events/EventRewardRow.h"
#include "features/events/seasonal/OpenSeasonalEvents.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

const EventPaymentMilestonesModel& Milestones()
{
    return GameFlow::Instance().Client().Activity().PaymentMilestonesModel();
}

int NeedCash(int milestoneId)
{
    const PayMilestoneEventInfo* info = PayMilestoneEventInfo::Find(milestoneId);
    return info ? info->NeedCash : 0;
}

/// A milestone that the server has no status for is not reached yet.
int StatusOf(int milestoneId)
{
    const auto& statuses = Milestones().MilestonesStatus();
    // Ids count from 1 and the status list from 0: id 3 reads index 2, and id 0 gives -1, which
    // the range check turns into NotReached.
    const int index = milestoneId - 1;
    return index >= 0 && index < statuses.Count() ? statuses[index] : EventPaymentMilestonesModel::NotReached;
}

} // namespace

VELMOR_CONTROLLER(EventPaymentMilestonesUI);

void EventPaymentMilestonesUI::OnCreate()
{
    // Both callbacks read eventIds when the table asks, so the source can be set here, before Show
    // has filled the list.
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(eventIds.size()); },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void EventPaymentMilestonesUI::Show()
{
    eventIds.clear();
    for (const PayMilestoneEventInfo& info : PayMilestoneEventInfo::All())
        eventIds.push_back(info.id);
    std::ranges::stable_sort(eventIds, {}, NeedCash);
    table.ReloadData();
    RefreshEvent();
}

void EventPaymentMilestonesUI::RefreshEvent()
{
    totalCash.SetText(StringHelper::FormatNumberDecimal(std::max(Milestones().TotalCash(), 0)));
    startedAt.SetText(UIHelper::DeviceTime(Milestones().StartedAt()).ToString("HH:mm:ss dd/MM/yyyy"));
    if (selectedEventIdx < 1) {
        selectedEventIdx = 0;
        return RefreshShowEvent();
    }
    ShowSelectedEventCell(selectedEventIdx);
    RefreshShowEvent();
    // The window is passed as a parameter and not captured, because a coroutine does not keep the
    // lambda's captures alive once the lambda is gone. The row is read after the wait, so the
    // scroll uses the index that RefreshShowEvent has already limited.
    StartRoutine([](EventPaymentMilestonesUI& window) -> Routine {
        co_await EndOfFrame();
        window.table.ScrollToRow(window.selectedEventIdx);
    }(*this));
}

void EventPaymentMilestonesUI::FillRow(int row)
{
    EventRewardRow& cell = table.Dequeue<EventRewardRow>();
    const int milestoneId = eventIds.at(static_cast<std::size_t>(row));
    cell.Show(row, Format(TextData::getClientText(Text::MilestoneRowName), NeedCash(milestoneId)),
              row == selectedEventIdx, IsNotifyGetReward(row));
    cell.OnTapped = Owned([this](EventRewardRow& tapped) { SelectEventCell(tapped); });
}

bool EventPaymentMilestonesUI::IsNotifyGetReward(int row) const
{
    return StatusOf(eventIds.at(static_cast<std::size_t>(row))) == EventPaymentMilestonesModel::Claimable;
}

void EventPaymentMilestonesUI::SelectEventCell(EventRewardRow& cell)
{
    // The old row is cleared before the new one is marked, so tapping the row already chosen
    // leaves it marked. The result of CellAt is tested first, as the table may hold no cell for
    // that row.
    if (const Node previous = table.CellAt(selectedEventIdx))
        previous.Get<EventRewardRow>().SetSelected(false);
    cell.SetSelected(true);
    selectedEventIdx = cell.Index;
    RefreshShowEvent();
}

void EventPaymentMilestonesUI::ShowSelectedEventCell(int row) const
{
    if (const Node cell = table.CellAt(row))
        cell.Get<EventRewardRow>().SetSelected(true);
}

int EventPaymentMilestonesUI::SelectedMilestone() const
{
    return eventIds.at(static_cast<std::size_t>(selectedEventIdx));
}

void EventPaymentMilestonesUI::RefreshShowEvent()
{
    emptyNote.SetActive(eventIds.empty());
    objMilestone.SetActive(!eventIds.empty());
    if (eventIds.empty())
        return;
    // The list is rebuilt at each opening while the index is kept: with five milestones left, an
    // index of 7 becomes 4. This has to come before SelectedMilestone, whose at() would throw.
    selectedEventIdx = std::min(selectedEventIdx, static_cast<int>(eventIds.size()) - 1);
    const int milestoneId = SelectedMilestone();
    milestoneName.SetText(Format(TextData::getClientText(Text::MilestoneName), NeedCash(milestoneId)));
    // Claimed swaps the button for the received mark; Claimable shows the button enabled; any
    // other status shows it disabled.
    const int status = StatusOf(milestoneId);
    objStatusReceived.SetActive(status == EventPaymentMilestonesModel::Claimed);
    buttonReward.SetActive(status != EventPaymentMilestonesModel::Claimed);
    buttonReward.SetEnableButton(status == EventPaymentMilestonesModel::Claimable);

    const PayMilestoneEventInfo* info = PayMilestoneEventInfo::Find(milestoneId);
    const std::size_t rewards = info ? info->Reward.size() : 0;
    giftCells.Resize(static_cast<int>(rewards));
    for (std::size_t row = 0; row < rewards; ++row)
        giftCells[static_cast<int>(row)].ShowGift(info->Reward[row]);
}

void EventPaymentMilestonesUI::GetReward()
{
    if (eventIds.empty())
        return;
    GameFlow::Instance().NET_GetPaymentMilestoneReward(
        SelectedMilestone(), Owned([this](const ReceivePaymentMilestoneRewardResponse& reply) {
            if (!reply.Success())
                return;
            table.RefreshVisibleRows();
            RefreshShowEvent();
            GameUI::Instance().ShowGiftRewards(reply.Reward);
        }));
}

void OpenPaymentMilestones(Callback<> onClosed)
{
    OpenDialog<EventPaymentMilestonesUI>(
        "UI/EventPaymentMilestonesUI",
        GameUI::Instance().Owned([](EventPaymentMilestonesUI& window) { window.Show(); }), std::move(onClosed));
}

} // namespace velmor
