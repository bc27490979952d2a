#pragma once

namespace velmor {

class QuestAction;

/// The orders in which quests are listed. All but the last put the finished ones first.
namespace DataHelper {

/// Then by priority, and by id.
bool MainQuestBefore(const QuestAction& a, const QuestAction& b);
/// Then by id.
bool DailyQuestBefore(const QuestAction& a, const QuestAction& b);
/// Then the higher priority first, and by id.
bool GoalQuestBefore(const QuestAction& a, const QuestAction& b);
/// Time-limited quests come unordered by being done: the rarer kind first, then by id.
bool TimeLimitQuestBefore(const QuestAction& a, const QuestAction& b);

} // namespace DataHelper
} // namespace velmor
