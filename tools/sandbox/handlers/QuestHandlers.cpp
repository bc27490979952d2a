#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/Treasury.h"
#include "state/models/quests/QuestLineModel.h"

namespace velmor::sandbox {

namespace {

void ClaimQuest(Call& call)
{
    if (ClaimSealQuest(call))
        return;
    const int line = call.Int(0), group = call.Int(1), questId = call.Int(2);
    int& active = call.Role.Quests[line][group];
    Require(questId > 0 && active == questId, "This quest is not active.");
    Require(IsQuestDone(call.Role, questId), "This quest is not done yet.");
    const QuestInfo& quest = QuestInfo::Get(questId);
    Grant(call.Role, quest.Reward);
    active = quest.Next;
    if (line == QuestLineId::Daily)
        call.Role.ClaimedToday.push_back(questId);
}

void ClaimChapter(Call& call)
{
    Role& role = call.Role;
    Require(role.Chapter > 0 && call.Int(0) == role.Chapter, "This is not the current chapter.");
    Require(std::ranges::all_of(role.Quests[role.Chapter], [](const auto& group) { return group.second == 0; }),
            "Claim the chapter's quests first.");
    const ChapterQuestLineInfo& chapter = ChapterQuestLineInfo::Get(role.Chapter);
    Grant(role, chapter.Rewards);
    call.Reply.addObject(0, GiftPackOf(chapter.Rewards));
    role.Chapter = chapter.NextLine;
    if (role.Chapter > 0)
        BeginQuestLine(role, role.Chapter);
}

} // namespace

HandlerTable QuestHandlers()
{
    return {{Command::QuestReward, ClaimQuest}, {Command::ChapterQuestReward, ClaimChapter}};
}

} // namespace velmor::sandbox
