/*
 * Fills one row for a daily quest from the quest tables, its progress and an optional pack.
 * `finished` means already claimed and swaps the open group for the claimed mark; otherwise
 * `IsDone` decides whether the claim button shows.
 */
#include "features/events/quests/DailyQuestCell.h"

#include "data/tables/quests/QuestInfo.h"
#include "features/events/quests/QuestRewards.h"
#include "state/models/quests/QuestAction.h"
#include "state/models/rewards/GiftPack.h"
#include "ui_common/text/QuestText.h"

namespace velmor {

VELMOR_CONTROLLER(DailyQuestCell);

DailyQuestCell::DailyQuestCell() : rewards(this, "rewards") {}

void DailyQuestCell::Show(int index, const QuestAction& quest, const GiftPack* gift, bool finished)
{
    Index = index;
    const QuestInfo& info = QuestInfo::Get(quest.QuestId());
    QuestId = info.id;
    title.SetText(info.Name);
    description.SetText(UIHelper::DailyQuestDescription(info, quest));

    objGotReward.SetActive(finished);
    objGroupReward.SetActive(!finished);
    // The nodes below keep their earlier state here; the next unclaimed quest shown in this cell
    // sets them all.
    if (finished)
        return;
    objDone.SetActive(quest.IsDone());
    ObjGetReward.SetActive(quest.IsDone());
    objNotFinished.SetActive(!quest.IsDone());
    rewards->GetNode().SetActive(gift != nullptr);
    if (gift)
        rewards->ShowPack(*gift);
}

} // namespace velmor
