#pragma once

#include "state/requests/SenderFamily.h"

#include <string>

namespace velmor {

struct GuildChatResponse;
struct PrivateChatResponse;
struct WorldChatResponse;

/// The chat server's operations. A message that was accepted is in its history before the callback runs.
class ChatSenders : public SenderFamily {
public:
    /// In UTF-16 units. A longer message is not sent, and nobody is called back.
    static constexpr int MaxChatLength = 128;

    void CHAT_Login();
    void CHAT_SendWorld(const std::string& message, Callback<const WorldChatResponse&> onResponse);
    void CHAT_SendGuild(const std::string& message, Callback<const GuildChatResponse&> onResponse);
    void CHAT_SendPrivate(const std::string& message, const std::string& userId, const std::string& userName,
                          Callback<const PrivateChatResponse&> onResponse);
};

} // namespace velmor
