/*
 * Searches a line's active quests and gives lookups by line id that never fail.
 */
#include "state/models/quests/QuestLineModel.h"

#include <algorithm>

namespace velmor {

QuestLineModel::QuestLineModel() = default;

bool QuestLineModel::CheckGotQuestDone() const
{
    return std::ranges::any_of(ActiveGroups(), [](const auto& entry) { return entry.second->IsDone(); });
}

Ref<QuestAction> QuestLineModel::FindQuest(int questId) const
{
    // A linear search, since the map is keyed by group and not by quest id.
    for (const auto& [group, quest] : ActiveGroups())
        if (quest->QuestId() == questId)
            return quest;
    return nullptr;
}

const QuestLineModel& QuestLineMap::Line(int lineId) const
{
    // One shared instance serves each absent id, so the returned reference stays valid.
    static const QuestLineModel empty;
    return Contains(lineId) ? *(*this)[lineId] : empty;
}

void QuestLineMap::OnFlagSynced(int flag)
{
    for (const auto& [id, line] : *this)
        line->SetSyncFlag(flag);
}

} // namespace velmor
