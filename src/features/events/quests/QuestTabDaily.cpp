/*
 * Runs the daily tab: quest rows with claims, a progress bar, two bonus chests and a countdown to
 * the next server day. `CollectRows` first rebuilds the set of claimed quests, on which the rows,
 * the bar and the chests all depend. A successful claim of either sort shows the gift from the
 * reply, reloads the tab and updates the window's daily notice.
 */
#include "features/events/quests/QuestTabDaily.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/lookups/Calendar.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/text/TextData.h"
#include "features/events/quests/DailyQuestCell.h"
#include "features/events/quests/DailyRewardBonusUI.h"
#include "features/events/quests/QuestUI.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/rules/quests/QuestOrder.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

namespace {

// Scales both the progress text and the bar. The chests' thresholds are separate numbers in the
// header and must be kept in step with it.
constexpr int DailyQuestsPerDay = 10;

} // namespace

VELMOR_CONTROLLER(QuestTabDaily);

void QuestTabDaily::OnCreate()
{
    BindRows<DailyQuestCell>([this](DailyQuestCell& cell, int row) {
        const Ref<QuestAction> quest = QuestAt(row);
        const int id = quest->QuestId();
        // The pack may be absent, in which case the cell gets null and hides its rewards.
        const Ref<GiftPack> pack = Line().Rewards().Get(id);
        cell.Show(row, *quest, pack ? &*pack : nullptr, finishedQuests.contains(id));
        // `Set`, not `Add`, because table cells are filled again for other rows; the handler reads
        // the cell's `QuestId` at the press.
        cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { GetReward(cell); }));
    });
}

int QuestTabDaily::LineId() const
{
    return QuestLineId::Daily;
}

void QuestTabDaily::CollectRows(const QuestLineModel& line)
{
    const auto& finished = Client().Activity().FinishedDailyQuest();
    // Cleared first so that a new day's reload does not keep old claims. Being a set, it counts a
    // repeated id once.
    finishedQuests.clear();
    for (int i = 0; i < finished.Count(); ++i)
        finishedQuests.insert(finished[i]);
    CollectSorted(line, DataHelper::DailyQuestBefore);
}

bool QuestTabDaily::IsTaken(const Chest& chest) const
{
    return Client().Activity().GotLargeDailyQuestReward().Contains(chest.rewardId);
}

bool QuestTabDaily::ShowExtras()
{
    // Counts claimed quests, not merely completed ones, so a quest that is done but unclaimed does
    // not move the bar.
    const int finished = FinishedCount();
    progress.SetText(Format(TextData::getClientText(Text::DailyQuestProgress), finished, DailyQuestsPerDay));
    // Seven claims give 0.7; the cap holds the bar at its end if there are more than ten.
    progressBar.SetValue(std::min(1.0, static_cast<double>(finished) / DailyQuestsPerDay));
    // With 7 claims, the first chest, which needs 5, is marked as ready unless taken, while the
    // second, which needs 10, stays grey.
    for (const Chest* chest : {&chest1, &chest2}) {
        const bool taken = IsTaken(*chest);
        chest->image.SetActive(!taken);
        chest->opened.SetActive(taken);
        chest->image.SetGrey(finished < chest->needFinished);
        chest->canOpen.SetActive(!taken && finished >= chest->needFinished);
    }
    return true;
}

void QuestTabDaily::OnSecond()
{
    // Uses the server's clock, so the countdown follows the server's day and not the device's.
    const std::int64_t now = Client().ServerNow();
    const std::int64_t next = DataHelper::secondsOfDay(DataHelper::findServerDay(now) + 1);
    // Past midnight the clock waits at zero for the new day's quests.
    refreshTimer.SetText(UIHelper::RunningTimer(std::max<std::int64_t>(0, next - now)));
}

// Unlike `ClaimQuest` in the base class, the rewards shown come from the server's reply, not from
// the quest tables.
void QuestTabDaily::GetReward(const DailyQuestCell& cell)
{
    const QuestInfo* info = QuestInfo::Find(cell.QuestId);
    if (!info)
        return;
    GameFlow::Instance().NET_GetQuestReward2(info->Line, info->Group, info->id,
                                             Owned([this](const GetQuestRewardResponse& reply) {
                                                 if (!reply.Success())
                                                     return;
                                                 Window().ShowRewards(reply.Gift);
                                                 Reload();
                                                 Window().UpdateNotifyDaily();
                                             }));
}

void QuestTabDaily::ShowReward1()
{
    ShowBonusRewards(chest1);
}

void QuestTabDaily::ShowReward2()
{
    ShowBonusRewards(chest2);
}

void QuestTabDaily::ShowBonusRewards(const Chest& chest)
{
    if (IsTaken(chest))
        return;
    // Copied because the callbacks run after this method has returned. `receivable` is thus fixed
    // at the moment of the press.
    const int rewardId = chest.rewardId, turns = chest.turns, need = chest.needFinished;
    // A chest that is not yet earned still opens the dialog, which shows the condition with its
    // button disabled.
    const bool receivable = FinishedCount() >= need;
    OpenDialog<DailyRewardBonusUI>("UI/DailyRewardBonusUI",
                                   Owned([this, rewardId, turns, need, receivable](DailyRewardBonusUI& dialog) {
                                       const auto receive = [this, &dialog, rewardId] {
                                           GameFlow::Instance().NET_GetDailyQuestRewardsBonus(
                                               rewardId, Owned([this, &dialog](const GetDQLargeRewardResponse& reply) {
                                                   // On failure the dialog stays open and the chest
                                                   // keeps its state.
                                                   if (!reply.Success())
                                                       return;
                                                   // The dialog goes first, so the rewards are not
                                                   // shown over a chest that has been taken; the reload
                                                   // then marks it as opened.
                                                   dialog.Release();
                                                   Reload();
                                                   Window().ShowRewards(reply.Gift);
                                                   Window().UpdateNotifyDaily();
                                               }));
                                       };
                                       dialog.Show(turns, need, receivable, dialog.Owned(receive));
                                   }));
}

} // namespace velmor
