/*
 * Keeps the event ids of one group filtered and sorted, draws them as table rows and shows the tab
 * of the chosen one. The id list, the selected index and the current tab are shared by nearly
 * every method, and the index is only a position in the list, so it has to be clamped once the
 * list has shrunk. A showing, a tap and a successful claim all end in RefreshShowEvent, which
 * picks and fills the tab; the tabs call back to claim a reward or to update the dot on a row.
 */
#include "features/events/window/RewardTabEvents.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "data/lookups/EventGroups.h"
#include "data/tables/events/EventInfo.h"
#include "features/events/EventRewardRow.h"
#include "features/events/tabs/EventTab.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventId.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/GameUI.h"

#include <algorithm>

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

int PriorityOf(int eventId)
{
    // An id without a table entry counts as priority 0, so it sorts among the zeros instead of
    // failing.
    const EventInfo* info = EventInfo::Find(eventId);
    return info ? info->Priority : 0;
}

/// What the analytics hear of a claim; empty for the events they do not follow.
std::string_view ClaimEvent(int eventId)
{
    switch (eventId) {
    case EventId::FirstTopUp:
        return "receive_first_purchase";
    case EventId::QuaNapNgay:
        return "receive_today_purchase";
    case EventId::GoldenClothes:
        return "receive_golden_equips";
    case EventId::SuKienKM:
        return "receive_special_promotion";
    default:
        return {};
    }
}

} // namespace

VELMOR_CONTROLLER(RewardTabEvents);

void RewardTabEvents::OnCreate()
{
    // The table may ask for its size before PrepareList has run or after CleanUp; it then has no
    // rows, and FillRow is not needed for a missing list.
    m_tableViewEvent.SetSource(*this, {.rowCount = [this] { return eventIds ? static_cast<int>(eventIds->size()) : 0; },
                                       .fillRow = [this](int row) { FillRow(row); }});
}

// The ids are read from the table only while there is no list, but the filter and the sort run at
// every call. An event deactivated meanwhile drops out, and stays out until CleanUp lets the list
// be read again. Higher priorities come first and the stable sort keeps equals in table order:
// priorities 0, 5, 5 become the two fives as they stood, then the 0.
void RewardTabEvents::PrepareList()
{
    if (!eventIds)
        eventIds = DataHelper::EventRewardIds(eventGroupType);
    std::erase_if(*eventIds, [](int id) { return Client().IsEventDeactived(id); });
    std::ranges::stable_sort(*eventIds, std::greater<>(), PriorityOf);
}

void RewardTabEvents::SetShowEventId(int eventId)
{
    PrepareList();
    const auto found = std::ranges::find(*eventIds, eventId);
    // With the ids 30, 10, 20, asking for 20 gives index 2. An empty list also gives 0, which
    // points at no row, so users of the index check for emptiness first.
    selectedEventIdx = eventId < 0 || found == eventIds->end() ? 0 : static_cast<int>(found - eventIds->begin());
}

void RewardTabEvents::OnSwitch(bool active)
{
    // Only the tab on the right is switched off; the list and the selection stay for the next
    // switch on.
    if (!active) {
        if (objCurrentTab)
            objCurrentTab->Switch(false);
        return;
    }
    RefreshEvent();
}

void RewardTabEvents::RefreshEvent()
{
    ReloadEvents(true);
    if (selectedEventIdx < 1) {
        selectedEventIdx = 0;
        RefreshShowEvent();
    } else {
        ShowSelectedEventCell(selectedEventIdx);
        RefreshShowEvent();
        // The scroll waits for the end of the frame in which the table was reloaded. The list
        // comes in as a parameter because a coroutine's captures live in the lambda object, which
        // is gone after this statement. The index is read after the wait, so a selection made in
        // between is the one scrolled to.
        StartRoutine([](RewardTabEvents& list) -> Routine {
            co_await EndOfFrame();
            list.m_tableViewEvent.ScrollToRow(list.selectedEventIdx);
        }(*this));
    }
    // RefreshShowEvent switches on only a tab that differs from the current one. After a switch
    // off the current tab is often still the right one, and without this call it would stay off.
    if (objCurrentTab)
        objCurrentTab->Switch(true);
}

void RewardTabEvents::ReloadEvents(bool forceReload)
{
    PrepareList();
    emptyNote.SetActive(eventIds->empty());
    if (forceReload)
        m_tableViewEvent.ReloadData();
    else
        m_tableViewEvent.RefreshVisibleRows();
}

void RewardTabEvents::FillRow(int row)
{
    EventRewardRow& cell = m_tableViewEvent.Dequeue<EventRewardRow>();
    const int eventId = eventIds->at(static_cast<std::size_t>(row));
    cell.Show(row, eventId, row == selectedEventIdx, IsNotifyGetReward(row), Client().EventExpiredTime(eventId));
    cell.ShowHot(ActivityModel::IsHotEvent(eventId));
    // Cells are reused for other rows, so the handler takes the tapped cell and its Index at that
    // moment rather than the row it was filled for.
    cell.OnTapped = Owned([this](EventRewardRow& tapped) { SelectEventCell(tapped); });
}

bool RewardTabEvents::IsNotifyGetReward(int eventIdx) const
{
    return Client().Activity().IsNotifyGetReward(eventIds->at(static_cast<std::size_t>(eventIdx)),
                                                 Client().ServerNow());
}

void RewardTabEvents::SelectEventCell(EventRewardRow& cell)
{
    // The old index is still needed here to find the cell to unmark, so it is overwritten only
    // afterwards. A row scrolled out of view has no cell; FillRow draws it unmarked when it comes
    // back.
    if (cell.Index != selectedEventIdx)
        if (const Node previous = m_tableViewEvent.CellAt(selectedEventIdx))
            previous.Get<EventRewardRow>().SetSelected(false);
    cell.SetSelected(true);
    selectedEventIdx = cell.Index;
    RefreshShowEvent();
}

void RewardTabEvents::ShowSelectedEventCell(int idx) const
{
    for (const Node& cell : m_tableViewEvent.VisibleCells()) {
        EventRewardRow& row = cell.Get<EventRewardRow>();
        row.SetSelected(row.Index == idx);
    }
}

int RewardTabEvents::SelectedEvent() const
{
    return eventIds->at(static_cast<std::size_t>(selectedEventIdx));
}

Weak<EventTab> RewardTabEvents::TabOf(int eventId)
{
    return tabs.Get(eventId, [this](EventTab& tab) {
        tab.OnClaim = Owned([this] { GetReward(); });
        tab.OnEventUpdate = Owned([this](int id) { RefreshNotify(id); });
    });
}

void RewardTabEvents::RefreshShowEvent()
{
    if (!eventIds || eventIds->empty())
        return;
    // The filter may have shortened the list since the row was chosen: index 4 with three ids left
    // becomes 2. The check for an empty list above keeps this from giving -1.
    selectedEventIdx = std::min(selectedEventIdx, static_cast<int>(eventIds->size()) - 1);
    const int eventId = SelectedEvent();
    // An event without a tab here leaves the tab shown before.
    const Weak<EventTab> tab = TabOf(eventId);
    if (!tab)
        return;
    tab->Refresh(eventId);
    // Events that share a tab only need the Refresh above; the switch is for a change of tab.
    if (tab != objCurrentTab) {
        if (objCurrentTab)
            objCurrentTab->Switch(false);
        tab->Switch(true);
        objCurrentTab = tab;
    }
}

void RewardTabEvents::RefreshNotify(int eventId)
{
    if (!eventIds)
        return;
    const auto found = std::ranges::find(*eventIds, eventId);
    if (found == eventIds->end())
        return;
    // The dot is redrawn only if the row has a cell now; any other row asks for its state in
    // FillRow.
    const int row = static_cast<int>(found - eventIds->begin());
    if (const Node cell = m_tableViewEvent.CellAt(row))
        cell.Get<EventRewardRow>().RefreshNotify(IsNotifyGetReward(row));
}

void RewardTabEvents::GetReward()
{
    if (!eventIds || eventIds->empty())
        return;
    // The id is taken at the claim and carried into the reply, so the analytics name the claimed
    // event even if another row is selected by then.
    const int eventId = SelectedEvent();
    GameFlow::Instance().NET_GetEventReward(eventId, Owned([this, eventId](const ReceiveEventRewardResponse& reply) {
                                                if (!reply.Success())
                                                    return;
                                                // Reloading filters the list again and may drop the
                                                // claimed event, so the tab is chosen after it, with
                                                // the index clamped to what is left.
                                                ReloadEvents(false);
                                                RefreshShowEvent();
                                                GameUI::Instance().ShowGiftRewards(reply.Reward);
                                                if (const std::string_view name = ClaimEvent(eventId); !name.empty())
                                                    GameFlow::Instance().Analytics().TrackEvent(std::string(name),
                                                                                                false);
                                            }));
}

void RewardTabEvents::OnRefreshUI()
{
    if (objCurrentTab)
        objCurrentTab->OnRefreshUI();
    // Every tab made so far is told, hidden ones too, whereas the call above reaches the shown one
    // alone.
    tabs.ForEachMade([](EventTab& tab) { tab.OnListRefreshUI(); });
}

void RewardTabEvents::CleanUp()
{
    // The mark is removed while the index still points at its cell; after the reset to 0 that cell
    // could no longer be found.
    if (const Node cell = m_tableViewEvent.CellAt(selectedEventIdx))
        cell.Get<EventRewardRow>().SetSelected(false);
    selectedEventIdx = 0;
    m_tableViewEvent.SetScrollOffset(0);
    tabs.ForEachMade([](EventTab& tab) { tab.Clean(); });
    if (objCurrentTab)
        objCurrentTab->Switch(false);
    objCurrentTab = nullptr;
    eventIds.reset();
}

} // namespace velmor
