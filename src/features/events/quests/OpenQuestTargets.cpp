/*
 * Looks up a row's claim button step by step, giving a null node as soon as the tab or its visible
 * cell is missing.
 */
#include "features/events/quests/OpenQuestTargets.h"

#include "features/events/quests/MainQuestCell.h"
#include "features/events/quests/QuestTabMain.h"

namespace velmor {

Node MainQuestRewardControl(const Node& questMain, int row)
{
    const Weak<QuestTabMain> tab = questMain ? questMain.Find<QuestTabMain>() : nullptr;
    const MainQuestCell* cell = tab ? tab->GetQuestCell(row) : nullptr;
    return cell ? Node(cell->ObjGetReward) : Node();
}

} // namespace velmor
