#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// The court's mail (one with goods, one that runs out within the hour) and a letter from another ruler.
void SendStartingMail(Role& role);

/// The next free id of a box; removed mails keep theirs until the client has forgotten them.
int NextMailId(const std::map<int, Mail>& box);

/// Who wrote the starting letter: no account, so a reply to it is refused as to any stranger.
inline constexpr const char* StartingLetterSenderId = "900";
/// How long the starting mail that expires is kept.
inline constexpr int64_t ExpiringMailSeconds = 40 * 60;

} // namespace velmor::sandbox
