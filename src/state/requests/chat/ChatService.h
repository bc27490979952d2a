#pragma once

#include "base/OrderedMap.h"
#include "base/Ref.h"
#include "state/requests/chat/TopBarQueue.h"
#include "state/rules/social/ChatCooldowns.h"

#include <cstdint>

namespace velmor {

class ChatRecord;
class PlayerSession;
struct FetchWChatHistoryResponse;
struct GuildChatResponse;
struct PrivateChatResponse;
struct SystemNotifyResponse;
struct WorldChatResponse;

struct ChatChannel {
    /// Oldest first.
    std::vector<Ref<ChatRecord>> ChatRecords;
    /// The send time of the last record. The channel is unread while it differs from the version seen.
    int64_t Version = 0;
};

struct PrivateChatChannel : ChatChannel {
    /// The partner's user id.
    std::string ChannelId;
    std::string ChannelName;
    /// The frame in which the channel was opened.
    int64_t CreateAt = 0;
};

/// What was said in each channel, how much of it the player has seen, and the server's notices.
class ChatService {
public:
    explicit ChatService(PlayerSession& session) : player(session) {}

    /// Grows with every change to any history. Screens watch this: versions count whole seconds, and so miss messages.
    int ChatRevision() const { return revision; }
    int64_t ChatVersion() const { return chatVersion; }
    /// The newest record of all channels, or null.
    const Ref<ChatRecord>& LatestChat() const { return latestChat; }

    const std::vector<Ref<ChatRecord>>& WorldChatHistory() const { return world.ChatRecords; }
    int64_t WorldChatVersion() const { return world.Version; }
    int64_t SeenWorldChatVersion() const { return seenWorldVersion; }
    void ReadWorldChat() { seenWorldVersion = world.Version; }

    const std::vector<Ref<ChatRecord>>& GuildChatHistory() const { return guild.ChatRecords; }
    int64_t GuildChatVersion() const { return guild.Version; }
    int64_t SeenGuildChatVersion() const;
    void ReadGuildChat() { seenGuildVersion = guild.Version; }
    void SaveGuildChatVersion();
    void ClearGuildChat();

    const OrderedMap<std::string, Ref<PrivateChatChannel>>& PrivateChat() const { return privateChat; }
    /// Changes when a private channel is added or removed.
    int ChatChannelVersion() const { return channelVersion; }
    const OrderedMap<std::string, int64_t>& SeenPrivateChatVersions() const { return seenPrivateVersions; }
    void ReadPrivateChat(const std::string& channelId);
    /// An existing channel is left as it is.
    void AddPrivateChatChannel(const std::string& userId, const std::string& userName);
    void RemovePrivateChatChannel(const std::string& userId);

    TopBarQueue& TopBar() { return topBar; }
    /// Kept through logins and reconnections.
    ChatCooldowns& Cooldowns() { return cooldowns; }

    /// Empties every channel for a new login. What was seen of the world and the guild stays seen.
    void SetupChat();

    void ReceiveWorldChatHistory(const FetchWChatHistoryResponse& response);
    void ReceiveGuildChatHistory(const FetchWChatHistoryResponse& response);
    void ReceiveWorldChat(const WorldChatResponse& response);
    void ReceiveGuildChat(const GuildChatResponse& response);
    /// An empty id or name stands for that of the record's sender.
    void ReceivePrivateChat(const std::string& privateId, const std::string& privateName,
                            const PrivateChatResponse& response);
    void ReceiveSystemNotification(const SystemNotifyResponse& response);

private:
    bool IsBlacklisted(const ChatRecord& record) const;
    /// Equal in time, sender and text to a record held already.
    static bool Holds(const ChatChannel& channel, const ChatRecord& record);
    void Append(ChatChannel& channel, const Ref<ChatRecord>& record);
    void AppendHistory(ChatChannel& channel, const FetchWChatHistoryResponse& response);
    void NoteLastRecord(ChatChannel& channel);

    PlayerSession& player;
    ChatChannel world;
    ChatChannel guild;
    OrderedMap<std::string, Ref<PrivateChatChannel>> privateChat;
    Ref<ChatRecord> latestChat;
    int64_t chatVersion = 0;
    int channelVersion = 0;
    int revision = 0;

    int64_t seenWorldVersion = 0;
    /// Read from the preferences while it is zero.
    mutable int64_t seenGuildVersion = 0;
    OrderedMap<std::string, int64_t> seenPrivateVersions;

    TopBarQueue topBar;
    ChatCooldowns cooldowns;
};

} // namespace velmor
