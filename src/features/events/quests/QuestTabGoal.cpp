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
    m_tableView.SetSource(*this,
                          {.rowCount = [this] { return RowCount(); },
                           .fillRow =
                               [this](int row) {
                                   GoalQuestCell& cell = m_tableView.Dequeue<GoalQuestCell>();
                                   cell.Show(row, *QuestAt(row), Client().GameModel().Goal());
                                   cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { ClaimQuest(cell.QuestId); }));
                               }});
}

int QuestTabGoal::LineId() const
{
    return QuestLineId::Goal;
}

void QuestTabGoal::CollectRows(const QuestLineModel& line)
{
    listQuestActions = KnownQuests(line);
    std::ranges::stable_sort(listQuestActions, [](const Ref<QuestAction>& a, const Ref<QuestAction>& b) {
        return DataHelper::GoalQuestBefore(*a, *b);
    });
}

} // namespace velmor
