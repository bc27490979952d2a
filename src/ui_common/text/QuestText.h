#pragma once

#include <span>
#include <string>

namespace velmor {

class ClientModel;
class QuestAction;
struct ChapterQuestInfo;
struct QuestInfo;

struct QuestText {
    std::string Name;
    std::string Description;
};

namespace UIHelper {

/// A chapter quest's texts, with the castles and soldiers of the player's own kingdom filled in.
QuestText GetChapterQuestInfo(const ChapterQuestInfo& info, const ClientModel& client,
                              std::span<const int> questParams);

/// A seal-week quest's description with its progress, or its target once it is done. A goal quest counts the
/// player's goal entry that its parameters name. Empty for a quest that the tables lack.
std::string GetSealEventQuestDesc(const QuestAction& questAction, const ClientModel& playerModel);
/// A daily quest's description, its progress in red until it is done and in green after.
std::string DailyQuestDescription(const QuestInfo& info, const QuestAction& quest);

} // namespace UIHelper
} // namespace velmor
