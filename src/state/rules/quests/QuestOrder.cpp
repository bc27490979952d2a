/*
 * Comparators for sorting quest lists. Each compares tuples of keys from left to right, with the
 * quest id as the last tie-break. The done flag is negated because false sorts before true, which
 * puts finished quests first.
 */
#include "state/rules/quests/QuestOrder.h"

#include "data/tables/quests/QuestInfo.h"
#include "state/models/quests/QuestAction.h"

#include <tuple>

namespace velmor::DataHelper {

namespace {

constexpr int DefaultPriority = 1000;

int PriorityOf(const QuestAction& quest)
{
    const int priority = QuestInfo::Get(quest.QuestId()).Priority;
    // A priority of 0 counts as 1000, which places the quest behind those with 1 to 999.
    return priority == 0 ? DefaultPriority : priority;
}

} // namespace

bool MainQuestBefore(const QuestAction& a, const QuestAction& b)
{
    return std::tuple(!a.IsDone(), PriorityOf(a), a.QuestId()) < std::tuple(!b.IsDone(), PriorityOf(b), b.QuestId());
}

bool DailyQuestBefore(const QuestAction& a, const QuestAction& b)
{
    return std::tuple(!a.IsDone(), a.QuestId()) < std::tuple(!b.IsDone(), b.QuestId());
}

bool GoalQuestBefore(const QuestAction& a, const QuestAction& b)
{
    // The raw priorities are used here: in a descending order, turning 0 into 1000 would lift such
    // a quest ahead of those with 1 to 999.
    const int priorityA = QuestInfo::Get(a.QuestId()).Priority, priorityB = QuestInfo::Get(b.QuestId()).Priority;
    // The priorities change sides, for the higher one comes first.
    return std::tuple(!a.IsDone(), priorityB, a.QuestId()) < std::tuple(!b.IsDone(), priorityA, b.QuestId());
}

bool TimeLimitQuestBefore(const QuestAction& a, const QuestAction& b)
{
    // Only the delay types change sides, so the larger type comes first while ids still ascend.
    return std::tuple(b.DelayType(), a.QuestId()) < std::tuple(a.DelayType(), b.QuestId());
}

} // namespace velmor::DataHelper
