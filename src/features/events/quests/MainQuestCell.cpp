/*
 * Fills a row for a main quest or a chapter quest. The two public entries look up the quest's
 * table row, set `QuestId` and choose the texts and icon type; the private `Show` then draws them,
 * so both kinds share one layout. Whether the quest is done decides between the claim button and
 * the unfinished mark.
 */
#include "features/events/quests/MainQuestCell.h"

#include "app/GameFlow.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "features/events/quests/QuestRewards.h"
#include "state/models/quests/QuestAction.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/QuestText.h"

namespace velmor {

VELMOR_CONTROLLER(MainQuestCell);

MainQuestCell::MainQuestCell() : rewards(this, "rewards") {}

void MainQuestCell::Show(int index, const QuestAction& quest)
{
    const QuestInfo& info = QuestInfo::Get(quest.QuestId());
    QuestId = info.id;
    Show(index, info.Name, info.Des, info.Action, quest.IsDone(), info.Reward);
    objNewbieGuide.SetActive(false);
}

// Differs from the main-quest entry in its texts, which may come from the chapter table and the
// client's state, and in passing 0 as the icon type instead of the quest's action.
void MainQuestCell::ShowNewBie(int index, const QuestAction& quest)
{
    const QuestInfo& info = QuestInfo::Get(quest.QuestId());
    QuestId = info.id;
    // A chapter quest without its chapter row keeps the plain quest's texts.
    const ChapterQuestInfo* chapter = ChapterQuestInfo::Find(info.id);
    // Held in a local because the private `Show` takes views of its strings, which must live until
    // that call returns.
    const QuestText text = chapter ? UIHelper::GetChapterQuestInfo(*chapter, GameFlow::Instance().Client(), info.Params)
                                   : QuestText{info.Name, info.Des};
    Show(index, text.Name, text.Description, 0, quest.IsDone(), info.Reward);
}

void MainQuestCell::Show(int index, std::string_view name, std::string_view des, int type, bool finished,
                         std::span<const std::vector<int>> reward)
{
    Index = index;
    title.SetText(name);
    description.SetText(des);
    questType.SetSprite(UIHelper::GetMainQuestIcon(type));
    objDone.SetActive(finished);
    ObjGetReward.SetActive(finished);
    objNotFinished.SetActive(!finished);
    rewards->ShowRows(reward);
}

} // namespace velmor
