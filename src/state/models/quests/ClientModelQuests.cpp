/*
 * Answers questions about quests, daily chests and patrols from state that is already synced,
 * without changing it. The file-local helpers hold the rules that several of the methods share.
 * Lines are fetched through `QuestLineMap::Line`, which gives an empty line for an absent id, so a
 * missing line reads as one without quests. Time checks compare against `ServerNow()`.
 */
#include "data/tables/quests/QuestLineInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/SummonPack.h"
#include "state/models/social/CommunicationModel.h"

namespace velmor {

namespace {

struct DailyChest {
    int id;
    int questsNeeded;
};

constexpr DailyChest DailyChests[] = {{1, 5}, {2, 10}};

constexpr int PatrolLevel = 5;
constexpr int PatrolsPerDay = 10;

// Each chest is judged by itself: at 10 finished quests with chest 1 taken, chest 2 still waits;
// at 7, only chest 1 can.
bool DailyChestWaiting(const ActivityModel& activity)
{
    for (const DailyChest& chest : DailyChests)
        if (activity.FinishedDailyQuest().Count() >= chest.questsNeeded &&
            !activity.GotLargeDailyQuestReward().Contains(chest.id))
            return true;
    return false;
}

bool IsChapterRewardWaiting(const ActivityModel& activity)
{
    // Without this check, id 0 could fetch the empty line, whose lack of quests would pass for a
    // waiting reward.
    if (activity.CurrentChapterQuestId() < 1)
        return false;
    // With no quest left, it is the chapter's own reward that waits.
    const QuestLineModel& chapter = activity.QuestLines().Line(activity.CurrentChapterQuestId());
    return chapter.CheckGotQuestDone() || !chapter.HasQuests();
}

bool LacksGuildFor(const ClientModel& client, int questLine)
{
    // Both models must report a guild; one of them alone is not enough.
    const bool inGuild = client.IndexModel().GuildId() > 0 && client.CommunicationData().HasGuild();
    return questLine == QuestLineId::GuildTimeLimited && !inGuild;
}

} // namespace

// The time-limited lines are left out, so a finished quest there does not count.
bool ClientModel::IsQuestDone() const
{
    for (const int line : {QuestLineId::Daily, QuestLineId::Main, QuestLineId::Goal})
        if (Activity().QuestLines().Line(line).CheckGotQuestDone())
            return true;
    return DailyChestWaiting(Activity()) || IsChapterRewardWaiting(Activity());
}

bool ClientModel::IsDailyChestWaiting() const
{
    return DailyChestWaiting(Activity());
}

bool ClientModel::IsDelayQuestsUnlocked(int questLine) const
{
    return (questLine == QuestLineId::TimeLimited || questLine == QuestLineId::GuildTimeLimited) &&
           !LacksGuildFor(*this, questLine);
}

bool ClientModel::IsDelayQuestAvailable(int questLine) const
{
    return !IsFinishedDelayQuests(questLine) &&
           ServerNow() >= Activity().QuestLines().Line(questLine).FinishedDelayQuestAt();
}

// Without a guild, the guild line counts as finished whatever quests it still holds, which also
// makes it unavailable.
bool ClientModel::IsFinishedDelayQuests(int questLine) const
{
    return LacksGuildFor(*this, questLine) || !Activity().QuestLines().Line(questLine).HasQuests();
}

bool ClientModel::IsFinshedNewBieQuests() const
{
    return Activity().CurrentChapterQuestId() == 0;
}

Ref<QuestAction> ClientModel::GetCurrentNewbieQuest() const
{
    const int chapter = Activity().CurrentChapterQuestId();
    const QuestLineInfo* order = QuestLineInfo::Find(chapter);
    if (IsFinshedNewBieQuests() || !order)
        return nullptr;

    const QuestLineModel& line = Activity().QuestLines().Line(chapter);
    Ref<QuestAction> firstActive;
    // Table order decides. If the table lists 11, 12, 13 and the last two are active, 13 is
    // returned when only it is done, and 12 when neither is.
    for (const int questId : order->Begin) {
        const Ref<QuestAction> quest = line.FindQuest(questId);
        if (quest && quest->IsDone())
            return quest;
        if (!firstActive)
            firstActive = quest;
    }
    return firstActive;
}

bool ClientModel::IsCurrentNewBiewQuestFinished() const
{
    const Ref<QuestAction> quest = GetCurrentNewbieQuest();
    return quest && quest->IsDone();
}

// The comparison is strict: at exactly `PatrolFreeAt` the patrol is not yet available.
bool ClientModel::IsPatrolAvailable() const
{
    return !IsPatrolDailyFinished() && Activity().SummonData().PatrolFreeAt() < ServerNow();
}

// Also true below level 5, so a true result does not mean that 10 patrols were made.
bool ClientModel::IsPatrolDailyFinished() const
{
    return GameModel().Level() < PatrolLevel || Activity().SummonData().PatrolDailyCount() >= PatrolsPerDay;
}

} // namespace velmor
