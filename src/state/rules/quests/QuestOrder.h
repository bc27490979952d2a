#pragma once

namespace velmor {

class QuestAction;

/// The orders in which quests are listed. Both put the finished ones first.
namespace DataHelper {

/// Then by priority, and by id.
bool MainQuestBefore(const QuestAction& a, const QuestAction& b);
/// Then by id.
bool DailyQuestBefore(const QuestAction& a, const QuestAction& b);

} // namespace DataHelper
} // namespace velmor
