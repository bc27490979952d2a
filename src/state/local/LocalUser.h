#pragma once

#include <string>

namespace velmor {

class Preferences;

/// The preferences that belong to one player. The device keeps them only for whoever saved last.
namespace LocalUserKey {
inline constexpr const char* MainQuest = "MainQuest";
inline constexpr const char* SuggestQuest = "SuggestQuest";
inline constexpr const char* LocalAttackInfo = "LocalAttackInfo";
} // namespace LocalUserKey

/// Whether those preferences are this player's.
bool IsLocalUser(const Preferences& preferences, const std::string& userId);
/// Call before writing one of them: it drops what another player has left.
void ClaimLocalUser(Preferences& preferences, const std::string& userId);

} // namespace velmor
