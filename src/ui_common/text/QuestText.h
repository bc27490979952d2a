#pragma once

#include <span>
#include <string>

namespace velmor {

class ClientModel;
struct ChapterQuestInfo;

struct QuestText {
    std::string Name;
    std::string Description;
};

namespace UIHelper {

/// A chapter quest's texts, with the castles and soldiers of the player's own kingdom filled in.
QuestText GetChapterQuestInfo(const ChapterQuestInfo& info, const ClientModel& client,
                              std::span<const int> questParams);

} // namespace UIHelper
} // namespace velmor
