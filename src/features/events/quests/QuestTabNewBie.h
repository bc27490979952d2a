#pragma once

#include "features/events/quests/MainQuestCell.h"
#include "features/events/quests/QuestTab.h"

namespace velmor {

class GiftItemCell;

/// The current chapter: its quests in the chapter's order, then its own reward once they are all claimed.
class QuestTabNewBie final : public QuestTab {
public:
    MainQuestCell* GetQuestCell(int row) const { return VisibleCell<MainQuestCell>(row); }

private:
    void OnCreate() override;
    int LineId() const override;
    void CollectRows(const QuestLineModel& line) override;
    bool ShowExtras() override;
    void OnClaimed(int questId) override;
    void GetChapterRewards();

    Label chapterName{this, "chapterName"};
    Template<GiftItemCell> gifts{this, "gifts"};
    Node textRewards{this, "textRewards"};
    Button objGetChapterRewards{this, "objGetChapterRewards", &QuestTabNewBie::GetChapterRewards};
};

} // namespace velmor
