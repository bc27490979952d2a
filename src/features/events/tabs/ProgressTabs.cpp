/*
 * Draws four event tabs that show a player's progress and whether a reward can be claimed.
 * OnCreate fills the fixed gifts from the reward tables, while Draw rewrites counters, buttons and
 * status texts from the event's record. RecordVersion gives the version of the record that Draw
 * looks up, or -1 without one, so both must name the same record type. Draw has to cope with a
 * null record. The online tab adds a countdown that it rewrites as whole seconds pass.
 */
#include "features/events/tabs/ProgressTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/events/tabs/TabRecords.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/CounterEvents.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

using event_tabs::Client;
using event_tabs::RecordOf;
using event_tabs::Said;
using event_tabs::VersionOf;

/// The fixed rewards that the tabs show.
enum FixedReward { DailyGifts = 36, AttackWins = 39, DefenceWins = 40, MoreAttackWins = 54 };

/// A number of a reward row; 0 where the tables have none.
int RewardValue(int eventRewardId, std::size_t row, std::size_t column)
{
    // The row is checked before the column, because indexing a missing row would read out of
    // bounds. For a first row {1, 205, 10}, row 0 gives 205 for column 1 and 10 for column 2;
    // column 3 gives 0.
    const EventRewardInfo* reward = EventRewardInfo::Find(eventRewardId);
    if (!reward || row >= reward->Reward.size() || column >= reward->Reward[row].size())
        return 0;
    return reward->Reward[row][column];
}

// Column 0 of a row is its kind, which these tabs don't read.
constexpr std::size_t IdColumn = 1, AmountColumn = 2;

} // namespace

VELMOR_CONTROLLER(EventTabAnhHao);
VELMOR_CONTROLLER(EventTabKSTL);
VELMOR_CONTROLLER(EventTabFighting);
VELMOR_CONTROLLER(EventTabOnline);

int64_t EventTabAnhHao::RecordVersion() const
{
    return VersionOf<EventAnhHaoHoiTuuData>(boundEvent);
}

void EventTabAnhHao::Draw()
{
    const auto* record = RecordOf<EventAnhHaoHoiTuuData>(boundEvent);
    const int64_t now = Client().ServerNow();
    daysCount.SetText(record ? Format(Said(Text::DaysClaimed), std::max(record->DayCount(), 0)) : "");
    const bool claimable = record && record->CanGetReward(now);
    claim.Show(record != nullptr, claimable);
    // Without a record there is nothing to report, and with a claim open the status text is left
    // alone.
    if (!record || claimable)
        return;
    // After the end with the day's claim not made, the text stays as it was.
    if (record->DailyCount() != 0)
        claim.status.SetText(Said(Text::MilestonesAllTaken));
    else if (now < record->ExpiredAt())
        claim.status.SetText(Said(Text::ComeBackTomorrow));
}

void EventTabKSTL::OnCreate()
{
    // Both gifts come from one fixed reward: row 0 is the normal gift, row 1 the luxury one.
    giftNormal->ShowItem(RewardValue(DailyGifts, 0, IdColumn), RewardValue(DailyGifts, 0, AmountColumn), false);
    giftLuxury->ShowItem(RewardValue(DailyGifts, 1, IdColumn), RewardValue(DailyGifts, 1, AmountColumn), false);
}

int64_t EventTabKSTL::RecordVersion() const
{
    return VersionOf<EventKhoiSuThuanLoiData>(boundEvent);
}

void EventTabKSTL::Draw()
{
    const auto* record = RecordOf<EventKhoiSuThuanLoiData>(boundEvent);
    const int64_t now = Client().ServerNow();
    daysCount.SetText(record ? Format(Said(Text::DaysOfMax), record->DayCount(), record->MaxCount()) : "");
    const bool claimable = record && record->CanGetReward(now);
    claim.Show(record != nullptr, claimable);
    if (!record || claimable)
        return;
    if (record->IsRewardTaken())
        claim.status.SetText(Said(Text::MilestonesAllTaken));
    else if (record->IsExpired(now))
        claim.status.SetText(Said(Text::ComeBackTomorrow));
}

void EventTabFighting::OnCreate()
{
    // The first two rewards are shown as bare amounts, so their item ids are not read; the third
    // is drawn as an item and needs both.
    atkGift.SetText(StringHelper::FormatNumber(RewardValue(AttackWins, 0, AmountColumn)));
    defGift.SetText(StringHelper::FormatNumber(RewardValue(DefenceWins, 0, AmountColumn)));
    atkGift2->ShowItem(RewardValue(MoreAttackWins, 0, IdColumn), RewardValue(MoreAttackWins, 0, AmountColumn), true);
}

int64_t EventTabFighting::RecordVersion() const
{
    return VersionOf<EventQuaChienDauData>(boundEvent);
}

void EventTabFighting::Draw()
{
    const auto* record = RecordOf<EventQuaChienDauData>(boundEvent);
    if (!record) {
        btnReceive.SetActive(false);
        return receiveStatus.SetActive(false);
    }
    atkCount.SetText(Format(Said(Text::AttacksWon), record->NeedAttWin(), record->ReachAttWin(), record->NeedAttWin()));
    defCount.SetText(
        Format(Said(Text::DefencesWon), record->NeedDefWin(), record->ReachDeafWin(), record->NeedDefWin()));
    // Both attack goals measure the same win count against different targets. With 7 wins and
    // targets of 5 and 15, the arguments are 5, 7, 5 above and 15, 7, 15 here.
    atkCount2.SetText(
        Format(Said(Text::AttacksWon), record->NeedAttWin2(), record->ReachAttWin(), record->NeedAttWin2()));
    const bool claimable = record->CanGetReward();
    btnReceive.SetActive(claimable);
    receiveStatus.SetActive(!claimable);
    if (claimable)
        return;
    // The order matters: the second test is reached only when some reward is still open, so there
    // it means that just the defence reward remains. A player with the defence reward but not both
    // attack rewards gets the last text.
    if (record->GotAttWin() && record->GotDefWin() && record->GotAttWin2())
        receiveStatus.SetText(Said(Text::MilestonesAllTaken));
    else if (record->GotAttWin() && record->GotAttWin2())
        receiveStatus.SetText(Said(Text::DefendToEarn));
    else
        receiveStatus.SetText(Said(Text::WinToEarn));
}

void EventTabOnline::OnCreate()
{
    giftBox.SetSprite(UIHelper::GetTimeLimitQuestGiftIcon(GiftKind));
}

int64_t EventTabOnline::RecordVersion() const
{
    return VersionOf<EventOnlineRewardData>(boundEvent);
}

void EventTabOnline::Draw()
{
    const auto* record = RecordOf<EventOnlineRewardData>(boundEvent);
    // A negative count becomes 0, so it reads as no box: the button is hidden and the status text
    // shown.
    const int boxes = record ? std::max(record->CurRewardBoxes(), 0) : 0;
    currentBoxCount.SetText(record ? Format(Said(Text::OnlineBoxes), boxes) : std::string());
    btnReceive.SetActive(record && boxes > 0);
    receiveStatus.SetActive(record && boxes == 0);
    timerNextBox.SetActive(record != nullptr);
    if (boxes == 0)
        receiveStatus.SetText(Said(Text::OnlineNoBox));
    // Writes the countdown at once, without waiting for the next whole second.
    RefreshTimer();
}

void EventTabOnline::RefreshTimer()
{
    preSec = FloorToInt(Time::Now());
    const auto* record = RecordOf<EventOnlineRewardData>(boundEvent);
    // Never shown below zero: a box due at 1000 gives 60 at server time 940, and 0 at 1005.
    const int64_t left = record ? static_cast<int64_t>(record->NextRewardBoxAt()) - Client().ServerNow() : 0;
    timerNextBox.SetText(UIHelper::RunningTimer(std::max<int64_t>(left, 0)));
}

void EventTabOnline::OnRefreshUI()
{
    // The base class's own refresh must still run, since this override replaces it.
    FollowingEventTab::OnRefreshUI();
    // The local clock only paces the redraw; the time left comes from the server's clock. Frames
    // at 12.1 and 12.7 share second 12 and write once, and 13.0 writes again.
    if (FloorToInt(Time::Now()) != preSec)
        RefreshTimer();
}

} // namespace velmor
