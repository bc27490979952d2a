/*
 * Shows one panel shared by five events: a title, a list of rewards, and either a claim button or
 * a line saying why nothing can be claimed. ShowTab stores the chosen event and its reward ids and
 * reloads the table, whose row callback looks each id up; RefreshStatus then works out the claim
 * state from that event's record. The title with the countdown is followed on every list refresh,
 * even while another event is selected, so that a reward coming due is reported to the list.
 */
#include "features/events/tabs/EventTabRewards.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/lookups/EventGroups.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/events/tabs/TabRecords.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/CounterEvents.h"
#include "state/models/events/EventId.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;
using event_tabs::RecordOf;
using event_tabs::Said;

// Must hold the same events as the switch in GetTitleCell. ShowTab walks this array to show one
// title and hide the others, so an event left out here would keep its title in whatever state it
// had.
constexpr int ListedEvents[] = {EventId::HoTroTanThu, EventId::TieuNgoc, EventId::VipReward, EventId::LoginReward,
                                EventId::WeeklyCheckIn};

} // namespace

VELMOR_CONTROLLER(EventRewardsCell);
VELMOR_CONTROLLER(EventNewbieTitleCell);
VELMOR_CONTROLLER(EventTabRewards);

EventRewardsCell::EventRewardsCell()
{
    const std::pair<int, const char*> boxes[] = {
        {ResourceType::Gold, "gold"},       {ResourceType::Food, "food"},         {ResourceType::Turn, "turn"},
        {ResourceType::Peasant, "soldier"}, {ResourceType::Shield, "shield"},     {ResourceType::Bow, "bow"},
        {ResourceType::Horse, "horse"},     {ResourceType::Elephant, "elephant"}, {ResourceType::Ship, "ship"}};
    // The amount's label is looked up under the id of its box, for instance gold and gold.label.
    for (const auto& [type, id] : boxes)
        resources.push_back({type, Node(this, id), Label(this, Format("{0}.label", id))});
}

void EventRewardsCell::ShowReward(int row, int rewardId)
{
    Index = row;
    const EventRewardInfo* reward = EventRewardInfo::Find(rewardId);
    title.SetText(reward ? std::string_view(reward->Name) : std::string_view());
    // A reused cell still shows its last reward, so every box starts hidden and only those the
    // reward names come back. An unknown reward id gives no rows and leaves the cell empty.
    for (const ResourceBox& resource : resources)
        resource.box.SetActive(false);
    bool item = false, item2 = false, gem = false, equip = false;
    for (const IntArray& values : reward ? reward->Reward : RewardRows()) {
        // A row reads kind, id, amount; a shorter one is skipped before it can be read past its
        // end.
        if (values.size() < 3)
            continue;
        const int id = values[1], amount = values[2];
        switch (static_cast<RewardKind>(values[0])) {
        case RewardKind::Resource:
            for (const ResourceBox& resource : resources)
                if (resource.type == id) {
                    resource.box.SetActive(true);
                    resource.amount.SetText(StringHelper::FormatNumber(amount));
                }
            break;
        case RewardKind::Item:
            // The first item has a cell of its own; every later one takes the second.
            (item ? *itemCell2 : *itemCell).ShowItem(id, amount, true);
            (item ? item2 : item) = true;
            break;
        case RewardKind::Equipment:
            // For equipment the third value is the quality, not an amount, and two more follow:
            // {kind, 12, 3, 10, 2} is piece 12 with quality 3, level 10 and star 2.
            if (values.size() >= 5)
                equipCell->ShowEquipmentOverview(
                    {.EquipId = id, .Level = values[3], .Quality = amount, .Star = values[4]});
            equip = true;
            break;
        case RewardKind::Gem:
            gemCell->ShowGem(id, amount, false);
            gem = true;
            break;
        default:
            break;
        }
    }
    // Applied after all rows are read, so a cell that no row used is hidden along with what it
    // showed before.
    itemCell->SetActive(item);
    itemCell2->SetActive(item2);
    gemCell->SetActive(gem);
    equipCell->SetActive(equip);
}

void EventNewbieTitleCell::Refresh()
{
    const auto* record = RecordOf<EventHoTroTanThuData>(EventId::HoTroTanThu);
    // Notes the version being drawn, -1 without a record, so that Follow does not take the same
    // one for a change.
    versionNewbie.Changed(record ? record->Version() : -1);
    following = true;
    currentCount.SetText(record ? Format(Said(Text::NewbieClaimOf), record->TotalCount() + 1, record->MaxCount()) : "");
    RefreshTimer();
}

void EventNewbieTitleCell::RefreshTimer()
{
    preSec = FloorToInt(Time::Now());
    const auto* record = RecordOf<EventHoTroTanThuData>(EventId::HoTroTanThu);
    const int64_t left = record ? static_cast<int64_t>(record->ActiveAt()) - Client().ServerNow() : -1;
    // Zero still counts as running: with ActiveAt at 1000, server time 990 leaves 10, 1000 leaves
    // 0, and 1001 brings the dashes. A missing record gives -1 and goes straight to the dashes.
    runningTimer = left >= 0;
    nextRewardTimer.SetText(runningTimer ? UIHelper::RunningTimer(left) : "-:--:--");
}

// Polled by the list refresh. True means that the claim state may be different, after a changed
// record or at the end of the countdown; an ordinary second redraws the timer and returns false.
bool EventNewbieTitleCell::Follow()
{
    // Nothing is followed until Refresh has drawn the title once.
    if (!following)
        return false;
    const auto* record = RecordOf<EventHoTroTanThuData>(EventId::HoTroTanThu);
    if (versionNewbie.Changed(record ? record->Version() : -1)) {
        Refresh();
        return true;
    }
    // Once the countdown has run out runningTimer is false and this branch is skipped, so its end
    // is reported a single time.
    if (runningTimer && FloorToInt(Time::Now()) != preSec) {
        RefreshTimer();
        // The next supplies can be claimed the moment the countdown runs out.
        return !runningTimer;
    }
    return false;
}

void EventTabRewards::OnCreate()
{
    m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(rewardIds.size()); },
                                  .fillRow =
                                      [this](int row) {
                                          EventRewardsCell& cell = m_tableView.Dequeue<EventRewardsCell>();
                                          cell.ShowReward(row, rewardIds.at(static_cast<std::size_t>(row)));
                                          cell.OnEquipTapped().Set(Owned([this, &cell] { ShowOverviewEquip(cell); }));
                                      }});
}

Node EventTabRewards::GetTitleCell(int id) const
{
    switch (id) {
    case EventId::HoTroTanThu:
        return m_cellTitleNewbie->GetNode();
    case EventId::TieuNgoc:
        return m_cellTitleUseCash;
    case EventId::VipReward:
        return m_cellTitleVip;
    case EventId::LoginReward:
        return m_cellTitleLogin;
    case EventId::WeeklyCheckIn:
        return m_cellWeekLogin;
    default:
        return {};
    }
}

void EventTabRewards::ShowTab(int id)
{
    eventId = id;
    rewardIds = DataHelper::EventRewards(id);
    // The event's title stands above its rewards.
    for (const int listed : ListedEvents)
        GetTitleCell(listed).SetActive(listed == id);
    m_tableView.ReloadData();
    RefreshStatus(id);
}

// Works out the claim state without reloading the reward rows, so it can also run from
// OnListRefreshUI. Each case settles the text for the unclaimable outcome too, which is used only
// if the button stays hidden.
void EventTabRewards::RefreshStatus(int id)
{
    const ActivityModel& activity = Client().Activity();
    const int64_t now = Client().ServerNow();
    bool claimable = false;
    Text status = Text::MilestonesAllTaken;
    switch (id) {
    case EventId::HoTroTanThu: {
        const EventHoTroTanThuData& record = activity.EventHoTroTanThuData();
        claimable = record.CanGetReward(now);
        status = record.IsDeactived() ? Text::NewbieAllClaimed : Text::NewbieNextLater;
        m_cellTitleNewbie->Refresh();
        break;
    }
    case EventId::TieuNgoc: {
        const EventTieuNgocData& record = activity.EventTieuNgocData();
        claimable = record.CanGetReward(now);
        status = record.DailyCount() < record.MaxDailyCount() ? Text::SpendToEarn : Text::MilestonesAllTaken;
        break;
    }
    case EventId::VipReward: {
        const EventVipRewardData& record = activity.EventVipData();
        claimable = record.Enable() && !record.IsGotReward();
        // Seen only when nothing can be claimed: an enabled record then means that the reward was
        // taken, a disabled one that the event is not open to this player.
        status = record.Enable() ? Text::MilestonesAllTaken : Text::VipOnly;
        break;
    }
    case EventId::LoginReward: {
        const EventLoginRewardData& record = activity.EventLoginData();
        claimable = !record.IsGotReward() && record.LoginSequenceCount() > 0;
        // A streak of 0 asks for a login; from 1 on, only a reward already taken leads to this
        // line.
        status = record.LoginSequenceCount() < 1 ? Text::LogInToEarn : Text::MilestonesAllTaken;
        loginTitle.SetText(Format(Said(Text::LoginStreak), record.LoginSequenceCount()));
        break;
    }
    case EventId::WeeklyCheckIn:
        // The status keeps its starting value, as a taken reward is the one case that shows it.
        claimable = !activity.EventDiemDanhTuanData().GotReward();
        break;
    default:
        // An event without a case leaves the button and the line as they were.
        return;
    }
    btnReceive.SetActive(claimable);
    receiveStatus.SetActive(!claimable);
    if (!claimable)
        receiveStatus.SetText(Said(status));
}

void EventTabRewards::ShowOverviewEquip(const EventRewardsCell& rewardsCell) const
{
    if (rewardsCell.Index < 0 || static_cast<std::size_t>(rewardsCell.Index) >= rewardIds.size())
        return;
    const EventRewardInfo* reward = EventRewardInfo::Find(rewardIds[static_cast<std::size_t>(rewardsCell.Index)]);
    if (!reward)
        return;
    // The first row that yields a piece is opened and ends the search, so one tap opens one
    // overview.
    for (const IntArray& row : reward->Reward)
        if (const std::optional<EquipmentPreview> piece = PieceOfReward(row))
            return OpenPieceOverview(*piece);
}

void EventTabRewards::OnListRefreshUI()
{
    if (!m_cellTitleNewbie->Follow())
        return;
    // RefreshStatus draws on widgets that all the events share, so it runs only while this event
    // is selected; otherwise it would overwrite another event's claim state. The dot is reported
    // either way.
    if (eventId == EventId::HoTroTanThu)
        RefreshStatus(eventId);
    if (OnEventUpdate)
        OnEventUpdate(EventId::HoTroTanThu);
}

} // namespace velmor
