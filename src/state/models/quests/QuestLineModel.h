#pragma once

#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapSyncObject.h"
#include "state/models/quests/QuestAction.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

/// The lines that every player has. The chapters' lines are the rows of `ChapterQuestLineInfo`.
struct QuestLineId {
    enum Value { Main = 1, Daily, Goal, TimeLimited, GuildTimeLimited };
};

class QuestLineModel : public InstanceModel {
public:
    QuestLineModel();

    Field<int64_t> CreateAt{this, 0};
    Field<int> Id{this, 1};
    /// The current quest of each quest group.
    Field<SyncMapSyncObject<QuestAction>> ActiveGroups{this, 2, UseSyncFlag};
    /// By quest id, in the daily and the time-limited lines.
    Field<SyncMapModel<GiftPack>> Rewards{this, 4, UseSyncFlag};
    /// Time-limited lines: until when the line is busy, and when its offers are renewed.
    Field<int64_t> FinishedDelayQuestAt{this, 5};
    Field<int64_t> RefreshDelayQuestAt{this, 6};
    Field<int> Size{this, 7};

    bool HasQuests() const { return ActiveGroups().Count() > 0; }
    bool CheckGotQuestDone() const;
    /// Null when the quest is not active.
    Ref<QuestAction> FindQuest(int questId) const;
};

/// The player's lines by id. Unlike other maps it passes the reset flag on, so that a reconnection drops the quests
/// which the server no longer holds.
class QuestLineMap : public SyncMapModel<QuestLineModel> {
public:
    /// A line that the server has not sent is empty.
    const QuestLineModel& Line(int lineId) const;

protected:
    void OnFlagSynced(int flag) override;
};

} // namespace velmor
