#pragma once

#include "features/events/quests/QuestTab.h"

namespace velmor {

/// The achievements, counted by the player's goal counters: the finished ones first, then the higher priority.
class QuestTabGoal final : public QuestTab {
private:
    void OnCreate() override;
    int LineId() const override;
    void CollectRows(const QuestLineModel& line) override;
};

} // namespace velmor
