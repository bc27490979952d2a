/*
 * Keeps the quest suggestion's switch and quest id in the per-player preferences, claiming them on
 * each write.
 */
#include "state/local/QuestSuggestion.h"

#include "engine/storage/Preferences.h"
#include "state/local/LocalUser.h"

namespace velmor {

QuestSuggestion::QuestSuggestion(Preferences& preferences, std::string userId)
    : preferences(preferences), userId(std::move(userId))
{
}

bool QuestSuggestion::IsShowQuestSuggestion() const
{
    // Another player's switch does not count: if the last owner turned suggestions off, this
    // player still sees them. A missing value reads as 1, on.
    return !IsLocalUser(preferences, userId) || preferences.GetInt(LocalUserKey::SuggestQuest, 1) > 0;
}

void QuestSuggestion::SetShowQuestSuggestion(bool show)
{
    Save(LocalUserKey::SuggestQuest, show ? 1 : 0);
}

int QuestSuggestion::GetLocalMainQuest() const
{
    if (!IsShowQuestSuggestion())
        return Hidden;
    return IsLocalUser(preferences, userId) ? preferences.GetInt(LocalUserKey::MainQuest) : 0;
}

void QuestSuggestion::SaveLocalMainQuest(int mainQuestId)
{
    Save(LocalUserKey::MainQuest, mainQuestId);
}

void QuestSuggestion::Save(const char* key, int value)
{
    // Claiming after `SetInt` could delete the value just written.
    ClaimLocalUser(preferences, userId);
    preferences.SetInt(key, value);
    preferences.Save();
}

} // namespace velmor
