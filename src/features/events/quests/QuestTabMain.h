#pragma once

#include "features/events/quests/MainQuestCell.h"
#include "features/events/quests/QuestTab.h"

namespace velmor {

/// The main line, the finished quests first. Its toggle turns the home screen's quest hints on and off.
class QuestTabMain final : public QuestTab {
public:
    /// The visible row, or null: the tutorials point at one.
    MainQuestCell* GetQuestCell(int row) const { return VisibleCell<MainQuestCell>(row); }

private:
    void OnCreate() override;
    int LineId() const override;
    void CollectRows(const QuestLineModel& line) override;
    bool ShowExtras() override;
    void ToggleQuestSuggestion(bool on);

    Toggle suggestQuest{this, "suggestQuest"};
};

} // namespace velmor
