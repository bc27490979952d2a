#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

/// The mailbox on its all-mail tab, as the home's Mail button opens it.
void ShowMailBox(Callback<> onClosed = {});

/// A new mail to a known player (a friend, a guild member, a profile): the receiver is fixed to that user id.
/// The dialog sends it and closes once the server has taken it; a refusal leaves it open with the player's text.
void OpenMailComposer(std::string receiverId, Callback<> onClosed = {});

} // namespace velmor
