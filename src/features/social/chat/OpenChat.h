#pragma once

#include "base/Callback.h"

#include <string>

namespace velmor {

/// The public channels that the chat window can open on.
enum class ChatRoom { World, Guild };

/// Opens the chat window on that channel. Without a chat connection it says so and opens nothing.
void ShowChat(ChatRoom room = ChatRoom::World, Callback<> onClosed = {});

/// Opens the chat window on a private channel with that player, making the channel when there is none. A blocked
/// player is refused with a message.
void ShowPrivateChat(const std::string& userId, const std::string& userName, Callback<> onClosed = {});

} // namespace velmor
