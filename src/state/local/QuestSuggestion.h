#pragma once

#include <string>

namespace velmor {

class Preferences;

/// What this device remembers of the home screen's quest suggestion, for one player at a time.
class QuestSuggestion {
public:
    static constexpr int Hidden = -1;

    QuestSuggestion(Preferences& preferences, std::string userId);

    bool IsShowQuestSuggestion() const;
    void SetShowQuestSuggestion(bool show);

    /// The main quest to keep suggesting: 0 for none, `Hidden` while suggestions are off.
    int GetLocalMainQuest() const;
    void SaveLocalMainQuest(int mainQuestId);

private:
    void Save(const char* key, int value);

    Preferences& preferences;
    std::string userId;
};

} // namespace velmor
