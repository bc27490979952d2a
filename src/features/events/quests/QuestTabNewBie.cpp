/*
 * Shows the quests of the current chapter and, once none is left, the button for the chapter's own
 * reward. The chapter's id doubles as the id of its quest line, so one number picks the rows, the
 * order table and the chapter's rewards. CollectRows has to fill listQuestActions before
 * ShowExtras reads it to choose between text and button.
 */
#include "features/events/quests/QuestTabNewBie.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "base/Format.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/quests/QuestLineInfo.h"
#include "features/events/quests/MainQuestCell.h"
#include "features/events/quests/QuestUI.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/rewards/GiftItemCell.h"

#include <algorithm>

namespace velmor {

namespace {

/// The analytics count the chapters from 1; the first chapter's line is 7.
constexpr int ChapterNumberOffset = 6;

// Asked afresh at each use, since the chapter can change while the tab is open.
int CurrentChapter()
{
    return GameFlow::Instance().Client().Activity().CurrentChapterQuestId();
}

} // namespace

VELMOR_CONTROLLER(QuestTabNewBie);

void QuestTabNewBie::OnCreate()
{
    BindRows<MainQuestCell>([this](MainQuestCell& cell, int row) {
        cell.ShowNewBie(row, *QuestAt(row));
        cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { ClaimQuest(cell.QuestId); }));
    });
}

int QuestTabNewBie::LineId() const
{
    return CurrentChapter();
}

void QuestTabNewBie::CollectRows(const QuestLineModel& line)
{
    const QuestLineInfo* order = QuestLineInfo::Find(CurrentChapter());
    if (!order)
        return;
    // The table gives the order and the line gives the state: an id the player's line lacks, or
    // one without a QuestInfo entry, is skipped.
    for (const int questId : order->Begin)
        if (const Ref<QuestAction> quest = line.FindQuest(questId); quest && QuestInfo::Contains(questId))
            listQuestActions.push_back(quest);
    // The sort only lifts finished quests to the top, and being stable it keeps the table's order
    // within both groups. With 1, 2, 3 in the table and only 3 done, the rows are 3, 1, 2.
    std::ranges::stable_sort(listQuestActions, [](const Ref<QuestAction>& a, const Ref<QuestAction>& b) {
        return a->IsDone() && !b->IsDone();
    });
}

bool QuestTabNewBie::ShowExtras()
{
    // Without a chapter entry the name is empty, the gift list shrinks to none and both the text
    // and the button are hidden.
    const ChapterQuestLineInfo* chapter = ChapterQuestLineInfo::Find(CurrentChapter());
    const std::size_t rewardCount = chapter ? chapter->Rewards.size() : 0;
    chapterName.SetText(chapter ? chapter->Name : "");
    gifts.Resize(static_cast<int>(rewardCount));
    for (std::size_t i = 0; i < rewardCount; ++i)
        gifts[static_cast<int>(i)].ShowGift(chapter->Rewards[i]);
    // The next two conditions exclude each other: the text shows while quests remain, the button
    // when the list is empty.
    textRewards.SetActive(chapter && !listQuestActions.empty());
    objGetChapterRewards.SetActive(chapter && listQuestActions.empty());
    return true;
}

void QuestTabNewBie::OnClaimed(int questId)
{
    GameFlow& flow = GameFlow::Instance();
    const std::int64_t level = flow.Client().GameModel().Level();
    flow.Analytics().TrackEventWithParameters("newbie_step_finished",
                                              {{"step", std::int64_t{questId}}, {"level", level}});
}

void QuestTabNewBie::GetChapterRewards()
{
    const int chapterId = CurrentChapter();
    if (!ChapterQuestLineInfo::Contains(chapterId))
        return;
    // The reply keeps the chapter id of the press, because CurrentChapter may already name another
    // one when it arrives. The event for chapter 7 is newbie_chapter_1, as 7 - 6 = 1.
    const auto onResponse = [this, chapterId](const GetChapterQuestRewardResponse& reply) {
        if (!reply.Success())
            return;
        Window().ShowRewards(reply.Gift);
        Window().UpdateNotifyNewBie();
        Reload();
        GameFlow::Instance().Analytics().TrackEvent(Format("newbie_chapter_{0}", chapterId - ChapterNumberOffset));
    };
    GameFlow::Instance().NET_GetChapterQuestReward(chapterId, Owned(onResponse));
}

} // namespace velmor
