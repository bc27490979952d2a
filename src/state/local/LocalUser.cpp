/*
 * Keeps one owner id beside the per-player preferences, so that a reader can tell whose they are
 * and a writer can take them over.
 */
#include "state/local/LocalUser.h"

#include "engine/storage/Preferences.h"

namespace velmor {

namespace {

constexpr const char* OwnerKey = "LocalUser";

} // namespace

bool IsLocalUser(const Preferences& preferences, const std::string& userId)
{
    return preferences.GetString(OwnerKey) == userId;
}

void ClaimLocalUser(Preferences& preferences, const std::string& userId)
{
    if (IsLocalUser(preferences, userId))
        return;
    // A new per-player key must be added to this list, or the next owner inherits its value.
    for (const char* key : {LocalUserKey::MainQuest, LocalUserKey::SuggestQuest, LocalUserKey::LocalAttackInfo})
        preferences.DeleteKey(key);
    preferences.SetString(OwnerKey, userId);
}

} // namespace velmor
