/*
 * Supplies the goal line, its order and its rows to the shared tab logic, which does the loading
 * and redrawing.
 */
#include "features/events/quests/QuestTabGoal.h"

#include "features/events/quests/GoalQuestCell.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/rules/quests/QuestOrder.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(QuestTabGoal);

void QuestTabGoal::OnCreate()
{
    BindRows<GoalQuestCell>([this](GoalQuestCell& cell, int row) {
        // Reads the goal counters anew whenever a row is filled.
        cell.Show(row, *QuestAt(row), Client().GameModel().Goal());
        // Claims by the id the cell holds at the press, replacing the handler from its earlier
        // row.
        cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { ClaimQuest(cell.QuestId); }));
    });
}

int QuestTabGoal::LineId() const
{
    return QuestLineId::Goal;
}

void QuestTabGoal::CollectRows(const QuestLineModel& line)
{
    CollectSorted(line, DataHelper::GoalQuestBefore);
}

} // namespace velmor
